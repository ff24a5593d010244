#!/usr/bin/env bash
# A game played from start to close with HOME an empty directory leaves it empty: the
# program keeps nothing between runs, and the toolkit is given no reason to.
# Usage: empty_home.sh PROGRAM CLOSE_WINDOW
set -euo pipefail
program=$1 close_window=$2
source "$(dirname "$0")/../../tools/xvfb-session.sh"
home="$XVFB_TMP/home"
mkdir "$home"

xvfb_start
program_start env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$home" "$program"
# Mark three cells of column N: a reach. Then RESET, and close the window.
xdotool mousemove --window "$WINDOW" 188 140 mousedown 1 mouseup 1 \
  mousemove --window "$WINDOW" 188 204 mousedown 1 mouseup 1 \
  mousemove --window "$WINDOW" 188 332 mousedown 1 mouseup 1
pixel_wait "$WINDOW" 12 46 255,255,0 || { echo "no reach on the heading"; exit 1; }
xdotool mousemove --window "$WINDOW" 320 28 mousedown 1 mouseup 1
pixel_wait "$WINDOW" 164 164 255,255,255 || { echo "RESET left cell 11 marked"; exit 1; }
"$close_window" "$WINDOW"
if ! program_wait_exit 15; then
  echo "the program still runs 15 s after its window was asked to close; it said:"
  cat "$PROGRAM_LOG"
  exit 1
fi
status=$PROGRAM_STATUS
failures=0
if ((status != 0)); then
  echo "closing the window ended the program with status $status; it said:"
  cat "$PROGRAM_LOG"
  failures=1
fi
left=$(cd "$home" && find . -mindepth 1)
[[ -z $left ]] || { echo "the program left in HOME:"; echo "$left"; failures=1; }
((failures == 0)) && echo "empty HOME: still empty after a game and a close (status 0)"
exit $failures
