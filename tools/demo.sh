#!/usr/bin/env bash
# The main job: installs what is missing, builds the plug-ins, then drives each one through
# the substitute host under Wine: prints its property list, saves a picture of its settings
# dialog and renders its contact sheets into docs/pictures.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/build.sh" >/dev/null
dir="$here/build/${OMBRIX_BUILD:-main}"
out="$here/docs/pictures"
mkdir -p "$out"
export WINEPREFIX="$dir/wineprefix"
source "$here/tools/wine-env.sh"
trap wine_env_stop EXIT
run() { "$here/tools/wine-run.sh" "$dir/bin/subhost.exe" "$@"; }
to_windows() { "$wine_bin" winepath -w "$1" 2>/dev/null; }

cd "$dir/bin"
plugins=$(ls Ombrix_*.prm Ombrix_*.dll)
status=0
run info $plugins || status=1
# With no window manager on the virtual display, Wine draws the dialogs' frames and
# captions itself only for unmanaged windows; the setting is taken back for the tests.
x11_key='HKCU\Software\Wine\X11 Driver'
"$wine_bin" reg add "$x11_key" /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 </dev/null || true
for p in $plugins; do
  run dialog "$p" "$(to_windows "$out/${p%.*}_dialog.png")" || status=1
done
"$wine_bin" reg delete "$x11_key" /v Managed /f >/dev/null 2>&1 </dev/null || true
# Contact sheets of a progress sweep, for every plug-in.
for p in $plugins; do
  run sheet "$p" "$(to_windows "$out")" || status=1
done
echo "pictures in $out"
exit $status
