#!/usr/bin/env bash
# Runs the program on a private Xvfb and checks what the window manager is told: the class
# that the desktop entry's StartupWMClass names, the exact title, and the 31 x 38 icon, pixel
# for pixel the one the build rendered.
# Usage: check_window_identity.sh QUORVEL_BINARY ICON_PNG
set -euo pipefail
binary=$1
icon_png=$2
source "$(dirname "$0")/../../tools/xvfb-session.sh"

xvfb_start
program_start "$binary"
window=$WINDOW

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
# The icon's words as xprop gives them (width, height, then 0xAARRGGBB a pixel, in decimal)
# against the rendered PNG's pixels, all opaque.
told=$(xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= //; s/, /\n/g')
rendered=$(printf '31\n38\n'; /usr/bin/convert "$icon_png" -depth 8 rgb:- | od -An -v -tu1 -w3 |
           awk '{ printf "%.0f\n", 4278190080 + $1 * 65536 + $2 * 256 + $3 }')
if [[ $told != "$rendered" ]]; then
  echo "_NET_WM_ICON's pixels differ from $icon_png's: $(diff <(echo "$told") <(echo "$rendered") | head -4 | tr '\n' ' ')"
  failures=$((failures + 1))
fi
((failures == 0)) && echo "window identity: as expected"
exit $((failures > 0))
