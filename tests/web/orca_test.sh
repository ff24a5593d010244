#!/usr/bin/env bash
# A blind player's game in the browser, with the real screen reader: Orca reads Chromium showing
# the card page (served from a local address) as it arrives, reads its title, hears a new card
# from Space on the focused RESET, reads the first row of the card in browse mode, hears marks made with the mouse unasked,
# a REACH and a BINGO, a new card after Space on RESET, and reads the new card's first row. Each
# step waits for Orca's spoken line.
#
# usage: orca_test.sh SITE_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../..
source "$root/tools/xvfb-session.sh"
source "$root/tests/accessibility/orca_session.sh"
site=$1

xvfb_start
orca_desktop_start
/usr/bin/python3 "$root/tools/web/serve.py" "$site" "$XVFB_TMP/url" >"$XVFB_TMP/serve.log" 2>&1 &
track $!
orca_wait_for 10 "the local server" test -s "$XVFB_TMP/url"
url=$(cat "$XVFB_TMP/url")
profile=$XVFB_TMP/chromium

step() { echo "orca test: $1"; }
fail() { echo "orca test: FAIL: $*" >&2; exit 1; }
page() { /usr/bin/python3 "$here/orca_page.py" "$profile" "$@"; }
click_cell() {  # click_cell INDEX, with the mouse, at the cell's centre
  local x y
  read -r x y < <(page point "$1")
  xdotool mousemove "$x" "$y" click 1
}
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

step "the page arrives"
speech_mark
# Root needs --no-sandbox; --test-type keeps Chromium's warning about it off the page.
program_start env ACCESSIBILITY_ENABLED=1 /usr/bin/chromium --no-sandbox --test-type --force-renderer-accessibility \
  --no-first-run --no-default-browser-check --disable-gpu --disable-extensions --disable-sync \
  --disable-background-networking --disable-component-update --password-store=basic \
  --user-data-dir="$profile" --remote-debugging-port=0 --window-size=420,560 --app="$url"
# Orca 43 tells the page's arrival ("Finished loading Quorvel ver1.0."); Orca 48 tells it by
# the window and its focused control instead ("Quorvel ver1.0 frame", "RESET button.").
hear '^(Finished loading Quorvel ver1\.0\.?|RESET (push )?button.*)$' 30
# The window manager may leave a window that maps during start-up unfocused: focus it, as a click
# on its title bar would. Orca then speaks the focused RESET, unless it did so already on the
# page's arrival. Where it says neither (or says it late, after a Tab has taken the focus on),
# Tab brings the focus round to RESET, the page's one control, and Orca speaks it then.
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
if ! hear '^RESET (push )?button' 5 2>/dev/null; then
  heard=
  for _ in 1 2 3; do
    speech_mark
    orca_key Tab
    if hear '^RESET (push )?button' 10 2>/dev/null; then
      heard=yes
      break
    fi
  done
  [[ -n $heard ]] || fail "Orca never spoke RESET, at arrival or after Tab"
fi

step "read title (Insert+KP_Enter)"
speech_mark
orca_key Insert+KP_Enter
hear '^Quorvel ver1\.0$'

# Orca's browse mode takes the focus from RESET when it moves its caret: Tab brings it back.
to_reset() {
  [[ $(page focused) == reset ]] && return 0
  speech_mark
  orca_key Tab
  hear '^RESET (push )?button' >/dev/null
  [[ $(page focused) == reset ]] || fail "Tab did not focus RESET"
}

step "Tab to RESET; Space deals"
to_reset
speech_mark
orca_key space
hear '^BINGO CARD\.?$'

step "browse mode: the first row of numbers"
read_row_one

step "a mark with the mouse is spoken unasked"
mapfile -t names < <(page row 1)
speech_mark
click_cell 1
hear_news "^${names[0]} checked\.?$"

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

step "browse mode reads the new card's first row"
read_row_one
step "all heard"
