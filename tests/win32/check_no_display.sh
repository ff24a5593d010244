#!/usr/bin/env bash
# The Windows build without a display: it says so in one line and exits 1. Wine's desktop
# process stays behind after such a start and would keep the next start from showing its
# window, so the session ends the prefix's wineserver at once, leaving no process behind,
# and the next start, with a display, shows the window.
# Usage: check_no_display.sh PREFIX QUORVEL_EXE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/xvfb-session.sh
source "$here/../../tools/xvfb-session.sh"
# shellcheck source=wine_session.sh
source "$here/wine_session.sh"
prefix=$1 exe=$2

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

unset DISPLAY WAYLAND_DISPLAY
wine_session "$prefix"
status=0
timeout 30 wine "$exe" >"$XVFB_TMP/said" 2>&1 </dev/null || status=$?
said=$(strip_cr <"$XVFB_TMP/said")
echo "without a display: status $status, said: $said"
((status == 1)) || fail "exit status $status, want 1"
[[ $(grep -c . <<<"$said") == 1 ]] || fail "said $(grep -c . <<<"$said") lines, want one"
grep -qi display <<<"$said" || fail "the line does not name the display"

wine_end
left=$(wine_left)
[[ -z $left ]] || fail "processes of the prefix left after its wineserver ended: $left"

xvfb_start
program_start wine "$exe" || fail "the next start, with a display, showed no window"

((failures == 0)) || { echo "$failures check(s) failed"; exit 1; }
echo "no display: all checks passed"
