#!/usr/bin/env bash
# A blind player's game in the browser, with the real screen reader: Orca reads Chromium showing
# the card page (served from a local address) as it arrives, reads its title, hears a new card
# from Space on the focused RESET, reads the first row of the card in browse mode, marks its
# first number with browse mode's Return, hears marks made with the mouse unasked, a REACH and a
# BINGO, a new card after Space on RESET and another right after it, and reads the new card's
# first row. Each step waits for Orca's spoken line. Orca's own mouse-click command (keypad
# slash) is left out: Orca 43 sends its click a second time, 4 px aside, whenever it reads the
# pointer back before the X server has moved it ("Mouse event possible failure. Pointer didn't
# move"), and the number is then marked twice; in 2 of 20 runs here.
#
# usage: orca_test.sh SITE_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../..
source "$root/tools/xvfb-session.sh"
source "$root/tests/accessibility/orca_session.sh"
site=$1

source "$here/orca_chromium.sh"
orca_page_start
# Waits for Orca to speak the news; if it does not, shows what the page had told.
hear_news() {
  hear "$1" || { echo "orca test: the page's news and checked cells:" >&2; page news | sed 's/^/  /' >&2; return 1; }
}
# What Orca said of a row in browse mode, as the cells' names.
spoken_row() { speech_since_mark | sed -nE 's/^([BINGO] [0-9]+) check box not checked\.?$/\1/p'; }
read_row_one() {  # from the top of the page: the heading, the stripes' letters, row 1
  local want
  want=$(page row 1)
  speech_mark
  orca_key ctrl+Home
  hear '^BINGO CARD\.?$' >/dev/null
  speech_mark
  orca_key Down
  hear '^O\.?$' >/dev/null
  speech_mark
  orca_key Down
  hear '^O [0-9]+ check box not checked' >/dev/null
  [[ $(spoken_row) == "$want" ]] || fail "row 1 read as '$(spoken_row | tr '\n' ' ')', the card's is '$(tr '\n' ' ' <<<"$want")'"
  spoken_row | tr '\n' ' '
  echo
}

step "read title (Insert+KP_Enter)"
speech_mark
orca_key Insert+KP_Enter
hear '^Quorvel ver1\.0$'

step "Tab to RESET; Space deals"
to_reset
speech_mark
orca_key space
hear '^BINGO CARD\.?$'

step "browse mode: the first row of numbers"
read_row_one

mapfile -t names < <(page row 1)
step "browse mode: Return on the number at Orca's caret marks it"
speech_mark
orca_key Return
hear_news "^${names[0]} checked\.?$"

step "a mark with the mouse is spoken unasked"
speech_mark
click_cell 1
hear_news "^${names[0]} not checked\.?$"

step "three marks in column N make a REACH"
mapfile -t column_n < <(for row in 1 2 4 5; do page row "$row" | sed -n 3p; done)
for i in 0 1; do
  speech_mark
  click_cell $((11 + i))
  hear_news "^${column_n[i]} checked\.?$"
done
speech_mark
click_cell 14
hear_news "^${column_n[2]} checked\. REACH!$"

step "the last of column N makes a BINGO"
speech_mark
click_cell 15
hear_news "^${column_n[3]} checked\. BINGO!$"

step "RESET (Space) deals a new card"
to_reset
speech_mark
orca_key space
hear '^BINGO CARD\.?$'

step "a second RESET in a row is spoken too"
speech_mark
orca_key space
# The page ends the repeated news in a no-break space (Orca drops a text the same as the last).
hear '^BINGO CARD'

step "browse mode reads the new card's first row"
read_row_one
step "all heard"
