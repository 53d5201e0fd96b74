#!/usr/bin/env bash
# The test command: installs what is missing, builds, then runs every test under Wine on a
# virtual display. One run at a time per build folder: a second one waits for the first.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir="$here/build/${OMBRIX_BUILD:-main}"
export WINEPREFIX="$dir/wineprefix"
source "$here/tools/wine-env.sh"
wine_env_lock
bash "$here/tools/build.sh"
wine_env_start
cd "$dir"
ctest --output-on-failure -j "${OMBRIX_TEST_JOBS:-$(nproc)}" "$@"
