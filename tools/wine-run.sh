#!/usr/bin/env bash
# Runs one Windows program of the build under Wine, in the project's own prefix, under a
# time limit (a hung dialog or a crash must never stall a test run).
#
# Wine's own messages (errors only; fixmes are off) are kept aside rather than mixed into
# the program's output. When the program fails, they are printed after it with what its exit
# code means, so a process that dies before it writes a word still says why.
here=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$here/build/${OMBRIX_BUILD:-main}/wineprefix}
export WINEDEBUG=${WINEDEBUG:-fixme-all}
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
limit=${OMBRIX_TIMEOUT:-300}

messages=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
trap 'rm -f "$messages"' EXIT

# Lines such as "0104:err:module:import_dll ..." or "wine: ..." are Wine's; the rest of the
# standard error is the program's own and passes straight through.
keep_wine_messages() {
  awk -v keep="$messages" '
    /^[0-9a-f]+:(err|warn|fixme|trace):/ || /^wine: / || /^wine client error/ || /^wineserver: / ||
    /^err:/ { print >> keep; fflush(keep); next }
    { print > "/dev/stderr"; fflush("/dev/stderr") }'
}

{ timeout -k 5 "$limit" "$wine" "$@" 2>&1 1>&3 3>&- | keep_wine_messages; } 3>&1
status=${PIPESTATUS[0]}

if [ "$status" -ne 0 ]; then
  case $status in
    5) meaning="the Windows process crashed (access violation)" ;;
    124) meaning="stopped after its time limit of ${limit} s" ;;
    137) meaning="killed after its time limit of ${limit} s did not stop it" ;;
    *) meaning="" ;;
  esac
  {
    echo "wine-run: $(basename "$1") ended with exit code $status${meaning:+: $meaning}"
    if [ -s "$messages" ]; then
      echo "wine-run: Wine's messages (last 40 lines):"
      tail -n 40 "$messages" | sed 's/^/  /'
    else
      echo "wine-run: Wine printed no message"
    fi
  } >&2
fi
exit "$status"
