#!/usr/bin/env bash
# Plays the typical game on the real program under Xvfb with real clicks, and checks the
# window's pixels after each step.
set -euo pipefail
program=$1
source "$(dirname "$0")/../../tools/xvfb-session.sh"
# The window's layout and looks from its design table (tests/support/layout.py).
eval "$(/usr/bin/python3 "$(dirname "$0")/../support/layout.py" shell)"

failures=0
check() {  # check WHAT X Y R,G,B
  if ! pixel_wait "$wid" "$2" "$3" "$4"; then
    echo "FAIL: $1" >&2
    failures=$((failures + 1))
  fi
}
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }
cell_x() { echo $((cell_left[$1] + cell_width[$1] / 2)); }
cell_y() { echo $((cell_top[$1] + cell_height[$1] / 2)); }
click_cell() { click "$(cell_x "$1")" "$(cell_y "$1")"; }
# A point inside cell N's edge that its number cannot reach.
cell_corner() { echo "$(($(cell_x "$1") - 25)) $(($(cell_y "$1") + 25))"; }

xvfb_start
program_start "$program"
wid=$WINDOW

eval "$(xdotool getwindowgeometry --shell "$wid")"
[[ "$WIDTH x $HEIGHT" == "$window_width x $window_height" ]] || { echo "FAIL: window is $WIDTH x $HEIGHT" >&2; failures=$((failures + 1)); }

lavender=$colour_fresh yellow=$colour_reach red=$colour_bingo white=$colour_unmarked silver=$colour_marked
# A point of the heading below and left of its caption.
heading_point="$((heading_left + 1)) $((heading_bottom - 2))"
check "fresh heading" $heading_point "$lavender"
for c in 11 12 14 15; do check "cell $c unmarked" $(cell_corner $c) "$white"; done

click_cell 11
click_cell 12
check "cell 12 marked" $(cell_corner 12) "$silver"
check "two marks leave the heading" $heading_point "$lavender"
click_cell 14
check "three marks through the centre: REACH" $heading_point "$yellow"
click_cell 15
check "column N complete: BINGO" $heading_point "$red"
for c in 11 12 14 15; do check "cell $c marked" $(cell_corner $c) "$silver"; done
check "free square untouched" $((free_left + 3)) $((free_bottom - 4)) "$colour_free"

click $(((reset_left + reset_right) / 2)) $(((reset_top + reset_bottom) / 2))  # RESET
check "RESET brings back the fresh heading" $heading_point "$lavender"
for c in 11 12 14 15; do check "cell $c unmarked after RESET" $(cell_corner $c) "$white"; done

# The digits are drawn: cell 1 holds dark pixels.
window_shot "$wid" "$XVFB_TMP/final.png"
dark=$(/usr/bin/convert "$XVFB_TMP/final.png" -crop "${cell_width[1]}x${cell_height[1]}+${cell_left[1]}+${cell_top[1]}" -threshold 50% -format '%[fx:int(1000*(1-mean))]' info:)
((dark > 20)) || { echo "FAIL: cell 1 shows no digits" >&2; failures=$((failures + 1)); }

if ((failures)); then
  cp "$XVFB_TMP/final.png" "${TMPDIR:-/tmp}/quorvel-e2e-failure.png" 2>/dev/null || true
  echo "$failures check(s) failed"
  exit 1
fi
echo "typical game: all checks passed"
