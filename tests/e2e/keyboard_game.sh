#!/usr/bin/env bash
# Plays a game with the keyboard alone on the real program under Xvfb, with real key events,
# and checks the window's pixels after each key: the focus mark on the focused number, the
# marks, the heading. A mouse click on the way must leave the focus where it was.
# Usage: keyboard_game.sh PROGRAM [--title TITLE] [LAUNCHER...]
set -euo pipefail
program=$1
source "$(dirname "$0")/../../tools/xvfb-session.sh"
eval "$(/usr/bin/python3 "$(dirname "$0")/../support/layout.py" shell)"

failures=0
check() {  # check WHAT X Y R,G,B
  if ! pixel_wait "$wid" "$2" "$3" "$4"; then
    echo "FAIL: $1" >&2
    failures=$((failures + 1))
  fi
}
key() { xdotool key --clearmodifiers "$1"; }
cell_x() { echo $((cell_left[$1] + cell_width[$1] / 2)); }
cell_y() { echo $((cell_top[$1] + cell_height[$1] / 2)); }
# A point of the focus mark's left line (2 pixels inside the cell), halfway down.
ring() { echo "$((cell_left[$1] + 2)) $(cell_y "$1")"; }
# A point inside cell N's edge that neither its number nor the focus mark can reach.
cell_corner() { echo "$(($(cell_x "$1") - 25)) $(($(cell_y "$1") + 25))"; }

xvfb_start
program_start "$program"
wid=$WINDOW
# Real key events go to the window with the input focus, as a window manager would give it.
xdotool windowfocus --sync "$wid"

lavender=$colour_fresh yellow=$colour_reach red=$colour_bingo white=$colour_unmarked silver=$colour_marked
black=0,0,0
heading_point="$((heading_left + 1)) $((heading_bottom - 2))"

check "no focus mark at start" $(ring 1) "$white"
key Tab
check "Tab: the card takes the focus on cell 1" $(ring 1) "$black"
key Right
check "Right: cell 6" $(ring 6) "$black"
check "Right: cell 1 loses the mark" $(ring 1) "$white"
key Right
check "Right: cell 11" $(ring 11) "$black"
key space
check "Space marks cell 11" $(cell_corner 11) "$silver"
check "the mark stays on the marked cell" $(ring 11) "$black"
key Down
key space
check "Space marks cell 12" $(cell_corner 12) "$silver"
key Down
check "Down goes over the centre to cell 14" $(ring 14) "$black"
key space
check "three marks through the centre: REACH" $heading_point "$yellow"
key Down
key Return
key KP_Enter
key Up
check "Up after Return and Enter: back on 14" $(ring 14) "$black"
check "Return and Enter on a number dealt nothing" $(cell_corner 11) "$silver"
check "Return and Enter on a number marked nothing" $(cell_corner 15) "$white"
key Down
key space
check "column N complete: BINGO" $heading_point "$red"

xdotool mousemove --window "$wid" "$(cell_x 1)" "$(cell_y 1)" click 1
check "a mouse click marks cell 1" $(cell_corner 1) "$silver"
check "the click leaves the focus on 15" $(ring 15) "$black"
check "the click puts no mark on 1" $(ring 1) "$silver"

key shift+Tab
check "Shift+Tab: RESET has the focus, the card no mark" $(ring 15) "$silver"
key space
check "Space on RESET deals" $heading_point "$lavender"
for c in 1 11 12 14 15; do check "cell $c unmarked after the deal" $(cell_corner $c) "$white"; done
key Tab
check "Tab comes back to the same number" $(ring 15) "$black"
key End
check "End: the row's last number" $(ring 25) "$black"
key Home
check "Home: the row's first number" $(ring 5) "$black"
key Tab
check "Tab: back to RESET" $(ring 5) "$white"
key Return
check "Return on RESET deals" $heading_point "$lavender"

window_shot "$wid" "$XVFB_TMP/final.png"
if ((failures)); then
  cp "$XVFB_TMP/final.png" "${TMPDIR:-/tmp}/quorvel-keyboard-failure.png" 2>/dev/null || true
  echo "$failures check(s) failed"
  exit 1
fi
echo "keyboard game: all checks passed"
