#!/usr/bin/env bash
# A blind player's game, with the real screen reader: Orca reads the window as it arrives, reads
# its title, reads a row of the card in flat review and marks a cell from there, hears marks
# made with the mouse and through the press action, a REACH and a BINGO, a new card after RESET,
# and reads the new card's numbers in flat review. Each step waits for Orca's spoken line.
# With --orca-after, Orca starts after the card is on the screen (turning the accessibility
# status on then), and the game is heard the same.
#
# usage: orca_test.sh QUORVEL [--orca-after]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/xvfb-session.sh"
source "$here/orca_session.sh"
# The window's layout from its design table (tests/support/layout.py).
eval "$(/usr/bin/python3 "$here/../support/layout.py" shell)"
quorvel=$1

xvfb_start
if [[ ${2:-} == --orca-after ]]; then
  orca_desktop_start --later
  program_start "$quorvel"
  orca_start
else
  orca_desktop_start
  speech_mark
  program_start "$quorvel"
fi

step() { echo "orca test: $1"; }
fail() { echo "orca test: FAIL: $*" >&2; exit 1; }
squeeze() { tr -s ' ' <<<"$1" | sed 's/ $//'; }
names() { /usr/bin/python3 "$here/atspi_peek.py" "$PROGRAM_PID" names; }
cell_names() { names | awk -F'\t' '$1 == "check box" { print $2 }'; }
# The spoken row 1 of the card as flat review reads it: each cell, then its state.
row_one() {
  local letter
  for letter in B I N G O; do
    printf '%s not checked ' "$(cell_names | grep -m1 "^$letter ")"
  done | sed 's/ $//'
}
click_cell() {  # click_cell COLUMN ROW, with the mouse, at the cell's centre
  local x y cell=${cell_at[$1,$2]}
  x=$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left Y/ { print $4 }')
  xdotool mousemove $((x + cell_left[cell] + cell_width[cell] / 2)) $((y + cell_top[cell] + cell_height[cell] / 2)) click 1
}

step "the window arrives"
hear '^Quorvel ver1\.0 frame' 20
hear '^RESET (push )?button'  # Orca 48 says the role as "button"

step "read title (Insert+KP_Enter)"
speech_mark
orca_key Insert+KP_Enter
hear '^Quorvel ver1\.0$'

step "flat review: the first row of numbers"
want=$(row_one)
speech_mark
orca_key KP_Up KP_Page_Up KP_Page_Up
got=$(squeeze "$(hear '^B [0-9]+ +not checked I ')")
echo "$got"
[[ $got == "$want" ]] || fail "row read as '$got', the card's row is '$want'"
first=${want%% not checked*}

step "flat review's click marks $first (KP_Divide)"
# Orca judges its synthesized click by whether the pointer moved, reading the pointer before the
# X server may have moved it; under load it takes the click for failed and clicks again, then
# presses, toggling the cell more than once. With the pointer already on its click point, Orca
# takes its first click as done.
read -r px py < <(/usr/bin/python3 "$here/atspi_peek.py" "$PROGRAM_PID" clickpoint "$first")
pointer_at() { [[ $(xdotool getmouselocation | awk '{ print $1, $2 }') == "x:$1 y:$2" ]]; }
xdotool mousemove "$px" "$py"
orca_wait_for 5 "the pointer on $first" pointer_at "$px" "$py"
speech_mark
orca_key KP_Divide
hear "^(notification )?$first checked\.?$" 20

step "marks with the mouse and through the press action make a REACH"
mapfile -t column_n < <(cell_names | grep '^N ')
speech_mark
click_cell 3 1
hear "^(notification )?${column_n[0]} checked\.?$"
speech_mark
click_cell 3 2
hear "^(notification )?${column_n[1]} checked\.?$"
speech_mark
/usr/bin/python3 "$here/atspi_peek.py" "$PROGRAM_PID" press "${column_n[2]}"
hear "^(notification )?${column_n[2]} checked\. REACH!$"

step "the last of column N makes a BINGO"
speech_mark
click_cell 3 5
hear "^(notification )?${column_n[3]} checked\. BINGO!$"

step "RESET (Space) deals a new card"
speech_mark
orca_key space
hear '^(notification )?BINGO CARD\.?$'

step "flat review reads the new card's row"
want=$(row_one)
speech_mark
orca_key KP_Up
got=$(squeeze "$(hear '^B [0-9]+ +not checked I ')")
echo "$got"
[[ $got == "$want" ]] || fail "after RESET the row reads '$got', the new card's row is '$want'"
step "all heard"
