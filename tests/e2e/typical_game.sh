#!/usr/bin/env bash
# Plays the typical game on the real program under Xvfb with real clicks, and checks the
# window's pixels after each step.
set -euo pipefail
program=$1
source "$(dirname "$0")/../../tools/xvfb-session.sh"

failures=0
check() {  # check WHAT X Y R,G,B
  if ! pixel_wait "$wid" "$2" "$3" "$4"; then
    echo "FAIL: $1" >&2
    failures=$((failures + 1))
  fi
}
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }
cell_x() { echo $((16 + 72 * (($1 - 1) / 5) + 28)); }
cell_y() { echo $((112 + 64 * (($1 - 1) % 5) + 28)); }
click_cell() { click "$(cell_x "$1")" "$(cell_y "$1")"; }
# A point inside cell N's edge that its number cannot reach.
cell_corner() { echo "$(($(cell_x "$1") - 25)) $(($(cell_y "$1") + 25))"; }

xvfb_start
program_start "$program"
wid=$WINDOW

eval "$(xdotool getwindowgeometry --shell "$wid")"
[[ "$WIDTH x $HEIGHT" == "374 x 454" ]] || { echo "FAIL: window is $WIDTH x $HEIGHT" >&2; failures=$((failures + 1)); }

lavender=192,192,255 yellow=255,255,0 red=255,0,0 white=255,255,255 silver=192,192,192
check "fresh heading" 9 47 "$lavender"
for c in 11 12 14 15; do check "cell $c unmarked" $(cell_corner $c) "$white"; done

click_cell 11
click_cell 12
check "cell 12 marked" $(cell_corner 12) "$silver"
check "two marks leave the heading" 9 47 "$lavender"
click_cell 14
check "three marks through the centre: REACH" 9 47 "$yellow"
click_cell 15
check "column N complete: BINGO" 9 47 "$red"
for c in 11 12 14 15; do check "cell $c marked" $(cell_corner $c) "$silver"; done
check "free square untouched" 163 293 "$silver"

click 320 28  # RESET
check "RESET brings back the fresh heading" 9 47 "$lavender"
for c in 11 12 14 15; do check "cell $c unmarked after RESET" $(cell_corner $c) "$white"; done

# The digits are drawn: cell 1 holds dark pixels.
window_shot "$wid" "$XVFB_TMP/final.png"
dark=$(/usr/bin/convert "$XVFB_TMP/final.png" -crop 57x57+16+112 -threshold 50% -format '%[fx:int(1000*(1-mean))]' info:)
((dark > 20)) || { echo "FAIL: cell 1 shows no digits" >&2; failures=$((failures + 1)); }

if ((failures)); then
  cp "$XVFB_TMP/final.png" "${TMPDIR:-/tmp}/quorvel-e2e-failure.png" 2>/dev/null || true
  echo "$failures check(s) failed"
  exit 1
fi
echo "typical game: all checks passed"
