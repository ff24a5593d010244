#!/usr/bin/env bash
# The real program under Xvfb, clicked all over by xdotool (real X input, through the whole
# toolkit); its final screenshot must show the marks and the heading that the model says.
# Usage: x_soak.sh PROGRAM MODEL SESSION_HELPERS [CLICKS]
set -euo pipefail
program=$1 model=$2 clicks=${4:-2000}
seed=20261219
# shellcheck source=../hostile/x_session.sh
source "$3"

begin_session
start_xvfb
start_quorvel "$program"

# One xdotool run for all clicks: press and release without xdotool's pause after a click.
"$model" plan "$seed" "$clicks" |
  while read -r x y; do
    printf 'mousemove --window %s %s %s\nmousedown 1\nmouseup 1\n' "$WINDOW" "$x" "$y"
  done >"$WORK/clicks.xdo"
timeout 120 xdotool "$WORK/clicks.xdo"

# The program may still be working through the clicks: look again for a while.
for attempt in $(seq 20); do
  window_ppm "$WORK/shot.ppm"
  if "$model" check "$seed" "$clicks" "$WORK/shot.ppm" >"$WORK/check.txt"; then
    echo "x soak: $clicks clicks; $(tail -n 1 "$WORK/check.txt"); matched at look $attempt"
    exit 0
  fi
  sleep 0.5
done
cat "$WORK/check.txt"
kill -0 "$QUORVEL_PID" 2>/dev/null || { echo "the program ended; it said:"; cat "$WORK/quorvel.log"; }
exit 1
