#!/usr/bin/env bash
# A game without a mouse in the browser, with the real screen reader: from RESET, Tab into the
# card (Orca speaks the number and its state), Space marks it and the mark is told, Down moves to
# the number below (the column's next, or browse mode's next line: the same number). Browse
# mode's Return on a number is in orca_test.sh.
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
first=$(page row 1 | head -n1)
second=$(page row 2 | head -n1)

step "Tab: the card's first number"
speech_mark
orca_key Tab
said "^${first} check box not checked\.?$"

step "Space marks it"
speech_mark
orca_key space
said "^${first} checked\.?$"

step "Down: the number below (as the column's next, or as browse mode's next line)"
speech_mark
orca_key Down
said "^${second} check box not checked\.?$"

step "all heard"
