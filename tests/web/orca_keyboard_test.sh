#!/usr/bin/env bash
# A game without a mouse in the browser, with the real screen reader: from RESET, Tab into the
# card (Orca speaks the number and its state), Orca's focus mode so that the arrows reach the
# card, Down to the number below (spoken with its state), Space marks it (the mark is told).
# Each key's arrival is confirmed by the page's focus or marks before Orca's words are awaited,
# and each step's words are heard before the next key (Orca 48 folds quick keys into one line).
# Browse mode's Return on a number is in orca_test.sh.
#
# usage: orca_keyboard_test.sh SITE_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../..
source "$root/tools/xvfb-session.sh"
source "$root/tests/accessibility/orca_session.sh"
site=$1

source "$here/orca_chromium.sh"
orca_page_start
said() {  # waits for Orca's words for a step and shows them, or fails
  local line
  line=$(hear "$@") || { page news | sed 's/^/  page: /' >&2; fail "not heard: $1 (focus on $(page focused))"; }
  echo "orca said: $line"
}
to_reset
mapfile -t row_one < <(page row 1)
mapfile -t row_two < <(page row 2)
first=${row_one[0]} second=${row_two[0]}

step "Tab: the card's first number"
speech_mark
orca_key Tab
page_wait "the focus on $first" focused_is "$first"
said "^${first} check box not checked\.?$"

step "Orca's focus mode: the keys go to the page"
speech_mark
orca_key Insert+a
said '^Focus mode\.?$'

step "Down: the number below"
speech_mark
orca_key Down
page_wait "the focus on $second" focused_is "$second"
said "^${second} check box not checked\.?$"

step "Space marks it"
speech_mark
orca_key space
page_wait "$second marked" checked_is "$second"
said "^${second} checked\.?$"

step "all heard"
