#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/<name> (default: main).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/setup.sh" >/dev/null
dir="$here/build/${OMBRIX_BUILD:-main}"
cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DOMBRIX_DEPS="${OMBRIX_DEPS:-$here/build/deps}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
