#!/usr/bin/env bash
# The main job: installs what is missing, builds the plug-ins, then drives each one through
# the substitute host under Wine: prints its property list, saves a picture of its settings
# dialog and renders its contact sheets into docs/pictures.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir="$here/build/${OMBRIX_BUILD:-main}"
out="$here/docs/pictures"
mkdir -p "$out"
export WINEPREFIX="$dir/wineprefix"
source "$here/tools/wine-env.sh"
wine_env_lock
bash "$here/tools/build.sh" >/dev/null
wine_env_start
run() { "$here/tools/wine-run.sh" "$dir/bin/subhost.exe" "$@"; }
to_windows() { "$wine_bin" winepath -w "$1" 2>/dev/null; }

cd "$dir/bin"
plugins=$(ls Ombrix_*.prm Ombrix_*.dll)
status=0
run info $plugins || status=1
for p in $plugins; do
  run dialog "$p" "$(to_windows "$out/${p%.*}_dialog.png")" || status=1
done
# Contact sheets of a progress sweep, for every plug-in.
for p in $plugins; do
  run sheet "$p" "$(to_windows "$out")" || status=1
done
echo "pictures in $out"
exit $status
