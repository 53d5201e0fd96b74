#!/usr/bin/env bash
# Runs one Windows program of the build under Wine, in the project's own prefix, under a
# time limit (a hung dialog or a crash must never stall a test run).
#
# Wine's own messages (errors only; fixmes are off) are kept apart from the program's output.
# When the program fails, they are printed after it with what its exit code means, so a
# process that dies before it writes a word still says why.
here=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$here/build/${OMBRIX_BUILD:-main}/wineprefix}
export WINEDEBUG=${WINEDEBUG:-fixme-all}
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
limit=${OMBRIX_TIMEOUT:-300}

# The program's standard error goes to a file, never a pipe: a process Wine starts on the
# way (the desktop's explorer.exe, started by the first program that needs a desktop)
# inherits it and lives on, and would hold a pipe open for as long as it runs.
errors=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
# Lines such as "0104:err:module:import_dll ..." or "wine: ..." are Wine's own.
wine_lines='^([0-9a-f]+:(err|warn|fixme|trace):|wine: |wine client error|wineserver: |err:)'

# A test program also leaves its verdict in a report that it writes when its tests are over
# (programs other than GoogleTest ones ignore the variable).
report="$errors.xml"
trap 'rm -f "$errors" "$report"' EXIT
export GTEST_OUTPUT="xml:Z:${report//\//\\}"

timeout -k 5 "$limit" "$wine" "$@" 2>"$errors"
status=$?
grep -a -v -E "$wine_lines" "$errors" >&2

# Wine's server kills a Windows process whose Unix side has not finished exiting half a
# second after it ended; on a loaded machine a process that has used OpenGL (Mesa's teardown
# runs then) can take longer. The exit code is lost with it, but a test program's verdict is
# not: its report was written before it began to exit.
if [ "$status" -eq 137 ] && [ -s "$report" ] &&
   grep -q '<testsuites tests="[1-9][0-9]*" failures="0" disabled="[0-9]*" errors="0"' "$report"; then
  echo "wine-run: $(basename "$1"): every test passed, then Wine's server killed the process while it was exiting (a slow exit on a loaded machine)" >&2
  exit 0
fi

if [ "$status" -ne 0 ]; then
  case $status in
    5) meaning="the Windows process crashed (access violation)" ;;
    124) meaning="stopped after its time limit of ${limit} s" ;;
    137) meaning="killed: by its time limit of ${limit} s, or by Wine's server when the process was slow to exit before its tests had reported" ;;
    *) meaning="" ;;
  esac
  {
    echo "wine-run: $(basename "$1") ended with exit code $status${meaning:+: $meaning}"
    if grep -a -q -E "$wine_lines" "$errors"; then
      echo "wine-run: Wine's messages (last 40 lines):"
      grep -a -E "$wine_lines" "$errors" | tail -n 40 | sed 's/^/  /'
    else
      echo "wine-run: Wine printed no message"
    fi
  } >&2
fi
exit "$status"
