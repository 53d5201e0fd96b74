# Sourced by the demo and test commands. It defines:
#   wine_env_lock   takes the build folder for this run (another demo or test run on the
#                   same folder is waited for) and sets the cleanup before anything starts;
#   wine_env_start  starts Xvfb when there is no display, then a persistent Wine server with
#                   its output sent away and a booted prefix whose crash dialog is off, so
#                   that each Windows process starts and ends at once;
#   wine_env_stop   ends the server and the display this run started, and nothing else.
# A run that was killed leaves no lock behind (the lock dies with its process); the server
# and display it may have left are ended by the next run on the same folder.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$here/build/${OMBRIX_BUILD:-main}/wineprefix}
wine_bin=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver_bin=$(command -v wineserver || echo /usr/lib/wine/wineserver)
wine_env_run_dir=$(dirname "$WINEPREFIX")
wine_env_xvfb_pid=
wine_env_server=
wine_env_lock_fd=

wine_env_say() { echo "wine-env: $*" >&2; }

# Ends a virtual display that a killed run on this folder left behind.
wine_env_end_stale_display() {
  local file="$wine_env_run_dir/.xvfb.pid" pid
  [ -f "$file" ] || return 0
  pid=$(cat "$file" 2>/dev/null || true)
  if [ -n "$pid" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ]; then
    wine_env_say "ending the virtual display a stopped run left behind (pid $pid)"
    kill "$pid" 2>/dev/null || true
  fi
  rm -f "$file"
}

wine_env_stop() {
  set +e
  if [ -n "$wine_env_server" ]; then
    WINEDEBUG=-all "$wineserver_bin" -k >/dev/null 2>&1
    WINEDEBUG=-all "$wineserver_bin" -w >/dev/null 2>&1
    wine_env_server=
  fi
  if [ -n "$wine_env_xvfb_pid" ]; then
    kill "$wine_env_xvfb_pid" 2>/dev/null
    wait "$wine_env_xvfb_pid" 2>/dev/null
    rm -f "$wine_env_run_dir/.xvfb.pid"
    wine_env_xvfb_pid=
  fi
  if [ -n "$wine_env_lock_fd" ]; then
    exec {wine_env_lock_fd}>&-
    wine_env_lock_fd=
  fi
}

wine_env_lock() {
  trap wine_env_stop EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  mkdir -p "$wine_env_run_dir"
  exec {wine_env_lock_fd}>"$wine_env_run_dir/.run.lock"
  if ! flock -n "$wine_env_lock_fd"; then
    wine_env_say "another demo or test run is using $wine_env_run_dir; waiting for it to end"
    flock "$wine_env_lock_fd"
  fi
}

wine_env_start() {
  [ -n "$wine_env_lock_fd" ] || wine_env_lock
  # No other run holds this folder: a server still running for the prefix was left by a run
  # that was killed, and its Windows processes belong to nobody.
  if WINEDEBUG=-all "$wineserver_bin" -k >/dev/null 2>&1; then
    WINEDEBUG=-all "$wineserver_bin" -w >/dev/null 2>&1 || true
    wine_env_say "ended the Wine server a stopped run left behind"
  fi
  wine_env_end_stale_display

  if [ -z "${DISPLAY:-}" ]; then
    local n
    for n in $(seq 90 160); do
      [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
      Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 </dev/null {wine_env_lock_fd}>&- &
      wine_env_xvfb_pid=$!
      echo "$wine_env_xvfb_pid" >"$wine_env_run_dir/.xvfb.pid"
      for _ in $(seq 100); do
        [ -e /tmp/.X11-unix/X$n ] && break
        kill -0 "$wine_env_xvfb_pid" 2>/dev/null || break
        sleep 0.1
      done
      if [ -e /tmp/.X11-unix/X$n ] && kill -0 "$wine_env_xvfb_pid" 2>/dev/null; then
        export DISPLAY=:$n
        break
      fi
      # Another program took the display number first: try the next one.
      kill "$wine_env_xvfb_pid" 2>/dev/null || true
      wine_env_xvfb_pid=
    done
    if [ -z "${DISPLAY:-}" ]; then
      wine_env_say "could not start a virtual display (Xvfb, displays :90 to :160)"
      return 1
    fi
  fi

  mkdir -p "$WINEPREFIX"
  if ! WINEDEBUG=-all "$wineserver_bin" -p >/dev/null 2>&1 </dev/null {wine_env_lock_fd}>&-; then
    wine_env_say "could not start the Wine server for $WINEPREFIX"
    return 1
  fi
  wine_env_server=1
  # Wineboot's output goes to a file, never a pipe: the processes it leaves running would
  # hold a pipe open.
  local boot="$wine_env_run_dir/.wineboot.log"
  if ! WINEDEBUG=-all,err+all "$wine_bin" wineboot -i >"$boot" 2>&1 </dev/null {wine_env_lock_fd}>&-; then
    wine_env_say "could not boot the Wine prefix $WINEPREFIX:"
    tail -n 20 "$boot" >&2
    return 1
  fi
  WINEDEBUG=-all "$wine_bin" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >/dev/null 2>&1 </dev/null {wine_env_lock_fd}>&-
  # No window manager runs on the virtual display: Wine draws captions and frames itself, so
  # pictures of dialogs show their titles.
  WINEDEBUG=-all "$wine_bin" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f \
    >/dev/null 2>&1 </dev/null {wine_env_lock_fd}>&-
}
