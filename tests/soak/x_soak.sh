#!/usr/bin/env bash
# The real program under Xvfb, clicked all over by xdotool (real X input, through the whole
# toolkit); its final screenshot must show the marks and the heading that the model says.
# Usage: x_soak.sh PROGRAM MODEL [CLICKS]
set -euo pipefail
program=$1 model=$2 clicks=${3:-2000}
seed=20261219
# shellcheck source=../../tools/xvfb-session.sh
source "$(dirname "$0")/../../tools/xvfb-session.sh"

xvfb_start
program_start "$program"

# One xdotool run for all clicks: press and release without xdotool's pause after a click.
"$model" plan "$seed" "$clicks" |
  while read -r x y; do
    printf 'mousemove --window %s %s %s\nmousedown 1\nmouseup 1\n' "$WINDOW" "$x" "$y"
  done >"$XVFB_TMP/clicks.xdo"
timeout 120 xdotool "$XVFB_TMP/clicks.xdo"

# The program may still be working through the clicks (slowly, under a sanitizer on a busy
# machine): look again, for up to a minute.
for attempt in $(seq 120); do
  window_ppm "$WINDOW" "$XVFB_TMP/shot.ppm"
  if "$model" check "$seed" "$clicks" "$XVFB_TMP/shot.ppm" >"$XVFB_TMP/check.txt"; then
    echo "x soak: $clicks clicks; $(tail -n 1 "$XVFB_TMP/check.txt"); matched at look $attempt"
    exit 0
  fi
  sleep 0.5
done
cat "$XVFB_TMP/check.txt"
kill -0 "$PROGRAM_PID" 2>/dev/null || { echo "the program ended; it said:"; cat "$PROGRAM_LOG"; }
exit 1
