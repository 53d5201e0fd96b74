#!/usr/bin/env bash
# The test command: installs what is missing, builds, then runs every test under Wine on a
# virtual display.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/build.sh"
dir="$here/build/${OMBRIX_BUILD:-main}"
export WINEPREFIX="$dir/wineprefix"
source "$here/tools/wine-env.sh"
trap wine_env_stop EXIT
cd "$dir"
ctest --output-on-failure -j "${OMBRIX_TEST_JOBS:-$(nproc)}" "$@"
