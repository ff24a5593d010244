#!/usr/bin/env bash
# Runs the program on a private Xvfb and checks what the window manager is told: the class
# that the desktop entry's StartupWMClass names, the exact title, and the 31 x 38 icon.
# Usage: check_window_identity.sh QUORVEL_BINARY
set -euo pipefail
binary=$1
work=$(mktemp -d)
app='' xvfb=''
cleanup() {
  # Every step must run even when one fails: a live Xvfb would hold ctest's output open.
  if [[ -n $app ]]; then kill "$app" 2>/dev/null || true; fi
  if [[ -n $xvfb ]]; then kill "$xvfb" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display number itself, so parallel runs never collide.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 800x600x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"

QT_QPA_PLATFORM=xcb "$binary" 2>"$work/app.log" &
app=$!
window=$(timeout 10 xdotool search --sync --name '^Quorvel ver1\.0$' | head -1) || true
[[ -n $window ]] || { echo "no window titled 'Quorvel ver1.0'"; cat "$work/app.log"; exit 1; }

failures=0
expect() {  # expect PROPERTY TEXT: xprop's answer for PROPERTY must be TEXT
  local got
  got=$(xprop -id "$window" "$1" | head -1)
  if [[ $got != "$2" ]]; then
    echo "$1: got '$got', expected '$2'"
    failures=$((failures + 1))
  fi
}
expect WM_CLASS 'WM_CLASS(STRING) = "quorvel", "quorvel"'
expect _NET_WM_NAME '_NET_WM_NAME(UTF8_STRING) = "Quorvel ver1.0"'
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' || true)
if [[ $icons != "Icon (31 x 38)" ]]; then
  echo "_NET_WM_ICON holds '${icons//$'\n'/, }', expected one icon of 31 x 38"
  failures=$((failures + 1))
fi
((failures == 0)) && echo "window identity: as expected"
exit $((failures > 0))
