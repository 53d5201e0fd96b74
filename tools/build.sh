#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/<name> (default: main).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/setup.sh" >/dev/null
dir="$here/build/${OMBRIX_BUILD:-main}"
# CMake keeps the compiler an existing build folder was first configured with, whatever the
# toolchain file says now; a folder made for another compiler (the posix thread model, say)
# is configured afresh, so the plug-ins are always built as the toolchain file says.
wanted=$(sed -n 's/^set(CMAKE_CXX_COMPILER \(.*\))$/\1/p' "$here/cmake/mingw-w64.cmake")
if [ -f "$dir/CMakeCache.txt" ] &&
   ! grep -qs "set(CMAKE_CXX_COMPILER \".*/$wanted\")" "$dir"/CMakeFiles/*/CMakeCXXCompiler.cmake; then
  echo "build.sh: $dir was configured for another compiler; configuring it for $wanted" >&2
  rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
fi
cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DOMBRIX_DEPS="${OMBRIX_DEPS:-$here/build/deps}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
