#!/usr/bin/env bash
# Runs one Windows program of the build under Wine, in the project's own prefix, under a
# time limit (a hung dialog or a crash must never stall a test run).
here=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$here/build/${OMBRIX_BUILD:-main}/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
exec timeout -k 5 "${OMBRIX_TIMEOUT:-300}" "$wine" "$@"
