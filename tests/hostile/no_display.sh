#!/usr/bin/env bash
# With no display to draw on, the program says which in one line and exits with status 1:
# no abort, no core dump.
# Usage: no_display.sh PROGRAM unset|unserved
set -euo pipefail
program=$1
source "$(dirname "$0")/../../tools/xvfb-session.sh"
catch_cores

case $2 in
  unset)
    display=(-u DISPLAY)
    expected='quorvel: no display: DISPLAY is not set'
    ;;
  unserved)
    number=$(free_display_number)
    display=("DISPLAY=:$number")
    expected="quorvel: cannot open display \":$number\""
    ;;
  *) echo "no_display.sh: unknown case $2" >&2; exit 2 ;;
esac

status=0
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "${display[@]}" "$program" >out.txt 2>err.txt ||
  status=$?
failures=0
fail() { echo "$*"; failures=$((failures + 1)); }
((status == 1)) || fail "exit status $status, expected 1"
[[ $(cat err.txt) == "$expected" ]] || fail "standard error, expected the one line '$expected':" "$(cat err.txt)"
[[ ! -s out.txt ]] || fail "standard output not empty:" "$(cat out.txt)"
cores=$(cores_left)
[[ -z $cores ]] || fail "core dump left: $cores"
((failures == 0)) && echo "no display ($2): '$expected', status 1"
exit $((failures > 0))
