#!/usr/bin/env bash
# A game without a mouse, heard with the real screen reader: Tab into the card, an arrow, Space
# to mark, each spoken with the number and its state; the REACH is told once, and the mark it
# came with only as Orca speaks the focused number's new state itself; Shift+Tab to RESET.
#
# usage: orca_keyboard_test.sh QUORVEL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/xvfb-session.sh"
source "$here/orca_session.sh"
quorvel=$1

xvfb_start
orca_desktop_start
speech_mark
program_start "$quorvel"

step() { echo "orca keyboard test: $1"; }
fail() { echo "orca keyboard test: FAIL: $*" >&2; exit 1; }
names() { /usr/bin/python3 "$here/atspi_peek.py" "$PROGRAM_PID" names; }
cell_names() { names | awk -F'\t' '$1 == "check box" { print $2 }'; }
# Waits for Orca's words for a step and shows them, or fails (hear shows what Orca said instead).
said() {
  local line
  line=$(hear "$@") || fail "not heard: $1"
  echo "orca said: $line"
}

step "the window arrives"
hear '^Quorvel ver1\.0 frame' 20 >/dev/null
hear '^RESET (push )?button' >/dev/null
mapfile -t column_b < <(cell_names | grep '^B ')
mapfile -t column_i < <(cell_names | grep '^I ')
mapfile -t column_n < <(cell_names | grep '^N ')

step "Tab: the card's first number"
speech_mark
orca_key Tab
said "^${column_b[0]} check box not checked\.?$"

step "Right: the next column's number"
speech_mark
orca_key Right
said "^${column_i[0]} check box not checked\.?$"

step "Space marks it"
speech_mark
orca_key space
said '^checked\.?$'

step "Right, Down, Down over the centre, each with Space, to a REACH"
# Each move is heard before the next key: a Space that comes first folds the two into one line.
speech_mark
orca_key Right
said "^${column_n[0]} check box not checked\.?$"
speech_mark
orca_key space
hear '^checked\.?$' >/dev/null || fail "Space was not heard"
speech_mark
orca_key Down
said "^${column_n[1]} check box not checked\.?$"
speech_mark
orca_key space
hear '^checked\.?$' >/dev/null || fail "Space was not heard"
speech_mark
orca_key Down
said "^${column_n[2]} check box not checked\.?$"
speech_mark
orca_key space
said '^(notification )?REACH!$'
# Orca speaks the focused number's new state itself: the news holds the heading alone.
if speech_since_mark | grep -E -q "^(notification )?${column_n[2]} checked"; then
  fail "the mark was told twice: $(speech_since_mark | tr '\n' '|')"
fi

step "Shift+Tab: RESET, and Space deals"
speech_mark
orca_key shift+Tab
said '^RESET (push )?button'
speech_mark
orca_key space
said '^(notification )?BINGO CARD\.?$'
step "all heard"
