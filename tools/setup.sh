#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to cross-build the plug-ins and run
# them under Wine, and builds Boost.Thread for the Windows target into build/deps.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
deps="${OMBRIX_DEPS:-$here/build/deps}"

pkgs=(g++-mingw-w64-x86-64-win32 wine64 xvfb xauth cmake ninja-build
      libboost1.81-dev googletest libstb-dev xz-utils dpkg-dev python3 fonts-wine)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Boost headers for the cross compiler: a folder that holds only a `boost` entry, so that
# /usr/include (with glibc's headers) never reaches the Windows build.
mkdir -p "$deps/include"
[ -e "$deps/include/boost" ] || ln -s /usr/include/boost "$deps/include/boost"

# Boost.Thread's compiled part for the Windows target, from Debian's source package, built
# without thread-safe statics ("nts" in its name, so that a folder holding a library built
# otherwise gets this one beside it). Its only function-local statics are the two exception
# objects of Boost's exception_ptr, made by the library's own initialisers while Windows loads
# a plug-in, on the loading thread alone. A thread-safe guard would take the C++ run time's
# static-init lock, which in the win32 thread model is a semaphore made on first use and never
# closed: every load of a plug-in would keep one.
lib="$deps/lib/libboost_thread_win64_w32threads_nts.a"
if [ ! -f "$lib" ]; then
  src="$deps/boost-src"
  if [ ! -d "$src/libs/thread/src" ]; then
    mkdir -p "$deps/download"
    tarball=$(ls "$deps"/download/boost1.81_*.orig.tar.xz 2>/dev/null | head -n1 || true)
    if [ -z "$tarball" ]; then
      f=/etc/apt/sources.list.d/debian.sources
      if [ -f "$f" ] && ! grep -q 'deb-src' "$f"; then
        sed -i 's/^Types: deb$/Types: deb deb-src/' "$f"
        apt-get update -qq
      elif [ ! -f "$f" ] && ! grep -qs '^deb-src' /etc/apt/sources.list; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >> /etc/apt/sources.list
        apt-get update -qq
      fi
      (cd "$deps/download" && apt-get source --download-only -qq boost1.81)
      tarball=$(ls "$deps"/download/boost1.81_*.orig.tar.xz | head -n1)
    fi
    rm -rf "$src.tmp" && mkdir -p "$src.tmp"
    tar -xJf "$tarball" -C "$src.tmp" --strip-components=1 \
        boost/libs/thread/src
    mv "$src.tmp" "$src"
  fi
  obj="$deps/obj-w32threads-nts"
  mkdir -p "$deps/lib" "$obj"
  cxx=x86_64-w64-mingw32-g++-win32
  objs=()
  for f in win32/thread.cpp win32/thread_primitives.cpp win32/tss_dll.cpp win32/tss_pe.cpp future.cpp; do
    o="$obj/$(basename "$f" .cpp).o"
    "$cxx" -O2 -std=c++17 -fno-threadsafe-statics -DBOOST_THREAD_BUILD_LIB -DBOOST_THREAD_USE_LIB \
      -DNDEBUG -I"$deps/include" -w -c "$src/libs/thread/src/$f" -o "$o"
    objs+=("$o")
  done
  x86_64-w64-mingw32-ar rcs "$lib.tmp" "${objs[@]}"
  mv "$lib.tmp" "$lib"
fi
echo "setup: ready ($lib)"
