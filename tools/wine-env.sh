# Sourced by the demo and test commands: starts Xvfb when there is no display, then a
# persistent Wine server with its output sent away and a booted prefix whose crash dialog is
# off, so that each Windows process starts and ends at once. `wine_env_stop` ends them.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$here/build/${OMBRIX_BUILD:-main}/wineprefix}
export WINEDEBUG=-all
wine_bin=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver_bin=$(command -v wineserver || echo /usr/lib/wine/wineserver)
xvfb_pid=
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 130); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 </dev/null &
    xvfb_pid=$!
    export DISPLAY=:$n
    for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
    break
  done
fi
mkdir -p "$WINEPREFIX"
"$wineserver_bin" -p >/dev/null 2>&1 </dev/null
"$wine_bin" wineboot -i >/dev/null 2>&1 </dev/null
"$wine_bin" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 </dev/null
# No window manager runs on the virtual display: Wine draws captions and frames itself, so
# pictures of dialogs show their titles.
"$wine_bin" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1 </dev/null
wine_env_stop() {
  "$wineserver_bin" -k >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
