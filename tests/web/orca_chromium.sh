# Orca reading Chromium showing the card page, on a private Xvfb desktop, for the page's Orca
# tests: sourced after tools/xvfb-session.sh and tests/accessibility/orca_session.sh, with
# `here` the folder of this file and `site` the built site. orca_page_start serves the site,
# starts Chromium on it and waits until Orca has spoken the focused RESET; the helpers below
# ask the page (orca_page.py) and aim the mouse.

step() { echo "orca test: $1"; }
fail() { echo "orca test: FAIL: $*" >&2; exit 1; }
# With ORCA_TEST_LOGS set to a folder, Orca's log and the desktop's are kept there at exit.
[[ -z ${ORCA_TEST_LOGS:-} ]] || at_cleanup eval 'mkdir -p "$ORCA_TEST_LOGS" && cp "$XVFB_TMP"/*.log "$XVFB_TMP"/*.txt "$ORCA_TEST_LOGS"/ 2>/dev/null; true'

# Orca 43 reads a page aloud once it has loaded (its Say All, from the focused RESET to the end),
# moving its own caret along; a key pressed meanwhile stops the reading and puts the page's caret
# where the reading stopped, which takes the focus from wherever that key had put it. The reading
# is over once Orca has dealt with the page's load (where it begins the reading) and its log says
# the lines are all read, as many times as it began a reading. (Orca 48 logs its reading
# otherwise: there the count is none of either.)
orca_reading_over() {
  awk '/vvvvv PROCESS OBJECT EVENT object:state-changed:busy/ { dealing = 1 }
       /\^\^\^\^\^ PROCESS OBJECT EVENT object:state-changed:busy/ { dealing = 0 }
       /WEB: Doing SayAll/ { begun++ }
       /WEB: textLines complete/ { ended++ }
       END { exit !(!dealing && ended >= begun) }' "$ORCA_LOG"
}
# Whether Orca 43's reading of the page began with RESET (the reading's words are not among the
# lines `hear` reads).
reading_began_at_reset() {
  grep -a -m1 "^[0-9:.]* - WEB SAY ALL: " "$ORCA_LOG" | grep -q "\[push button | RESET\] 'RESET'"
}

orca_page_start() {
  xvfb_start
  orca_desktop_start
  /usr/bin/python3 "$root/tools/web/serve.py" "$site" "$XVFB_TMP/url" >"$XVFB_TMP/serve.log" 2>&1 &
  track $!
  orca_wait_for 10 "the local server" test -s "$XVFB_TMP/url"
  url=$(cat "$XVFB_TMP/url")
  profile=$XVFB_TMP/chromium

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
  orca_wait_for 60 "Orca to finish reading the page" orca_reading_over || fail "Orca's reading of the page never ended"
  # The window manager may leave a window that maps during start-up unfocused: focus it, as a click
  # on its title bar would. Orca has said the focused RESET by then: as the focus, or (Orca 43,
  # which hears the page's load after its focus) as the first words of its reading of the page;
  # or it says it now, as the window takes the focus. Where it says none of these, Tab brings the
  # focus round to RESET, the page's one control, and Orca speaks it then.
  xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
  if focused_is reset && reading_began_at_reset; then
    echo "RESET, the first words of Orca's reading of the page"
  elif ! { focused_is reset && hear '^RESET (push )?button' 5 2>/dev/null; }; then
    local before
    heard=
    for _ in 1 2 3; do
      before=$(page focused)
      speech_mark
      orca_key Tab
      page_wait "Tab to move the focus from $before" focus_moved_from "$before"
      if focused_is reset; then
        hear '^RESET (push )?button' >/dev/null || fail "Tab focused RESET, unspoken"
        heard=yes
        break
      fi
    done
    [[ -n $heard ]] || fail "Orca never spoke RESET, at arrival or after Tab"
  fi
}

page() { /usr/bin/python3 "$here/orca_page.py" "$profile" "$@"; }
# A key's arrival, by the page's state: page_wait WHAT COMMAND... waits (10 s) for COMMAND to succeed.
page_wait() {
  local what=$1
  shift
  orca_wait_for 10 "$what" "$@" || fail "$what: not so in the page (focus on $(page focused))"
}
focused_is() { [[ $(page focused) == "$1" ]]; }
checked_is() { page news | grep -xF "$1" >/dev/null; }  # (grep reads it all)
unchecked_is() { ! checked_is "$1"; }
focus_moved_from() { [[ $(page focused) != "$1" ]]; }
click_cell() {  # click_cell INDEX, with the mouse, at the cell's centre
  local x y
  read -r x y < <(page point "$1")
  xdotool mousemove "$x" "$y" click 1
}
# Orca's browse mode takes the focus from RESET when it moves its caret: Tab brings it back, or
# Shift+Tab from the card's number, RESET being the stop before it.
to_reset() {
  local focused
  focused=$(page focused)
  [[ $focused == reset ]] && return 0
  speech_mark
  if [[ $focused =~ ^[BINGO]\ [0-9]+$ ]]; then orca_key shift+Tab; else orca_key Tab; fi
  hear '^RESET (push )?button' >/dev/null
  [[ $(page focused) == reset ]] || fail "Tab did not focus RESET"
}

