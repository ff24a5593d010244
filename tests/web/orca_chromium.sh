# Orca reading Chromium showing the card page, on a private Xvfb desktop, for the page's Orca
# tests: sourced after tools/xvfb-session.sh and tests/accessibility/orca_session.sh, with
# `here` the folder of this file and `site` the built site. orca_page_start serves the site,
# starts Chromium on it and waits until Orca has spoken the focused RESET; the helpers below
# ask the page (orca_page.py) and aim the mouse.

step() { echo "orca test: $1"; }
fail() { echo "orca test: FAIL: $*" >&2; exit 1; }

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
}

page() { /usr/bin/python3 "$here/orca_page.py" "$profile" "$@"; }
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
  if [[ $focused == DIV ]]; then orca_key shift+Tab; else orca_key Tab; fi
  hear '^RESET (push )?button' >/dev/null
  [[ $(page focused) == reset ]] || fail "Tab did not focus RESET"
}

