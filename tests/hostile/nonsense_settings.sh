#!/usr/bin/env bash
# A scale factor or resolution that is no display's, in any variable Qt reads for one, ends the
# start with one line naming the variable and status 1, where Qt alone would leave an invisible
# process, a window of a few pixels or one of thousands; so does a limit of open files too low
# for the start, where Qt alone shows a black window for good. Sane values still give the card,
# at their scale.
# Usage: nonsense_settings.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../../tools/xvfb-session.sh"
catch_cores
xvfb_start

refused=(
  QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=-1 QT_SCALE_FACTOR=-0 QT_SCALE_FACTOR=nan QT_SCALE_FACTOR=inf
  QT_SCALE_FACTOR=1e9 QT_SCALE_FACTOR=0.01 QT_SCALE_FACTOR=8.5 QT_SCALE_FACTOR=abc QT_SCALE_FACTOR=2x
  'QT_SCALE_FACTOR=2 3' $'QT_SCALE_FACTOR=1\n2'
  QT_SCREEN_SCALE_FACTORS=0 QT_SCREEN_SCALE_FACTORS=1e9 'QT_SCREEN_SCALE_FACTORS=2;nan'
  'QT_SCREEN_SCALE_FACTORS=screen0=1;screen1=-2' QT_SCREEN_SCALE_FACTORS=screen0=
  QT_FONT_DPI=0 QT_FONT_DPI=-96 QT_FONT_DPI=10 QT_FONT_DPI=2000 QT_FONT_DPI=100000 QT_FONT_DPI=abc
  QT_WAYLAND_FORCE_DPI=-5 QT_WAYLAND_FORCE_DPI=1e6
)
# name=value and the client size the window then has ("any" where Qt's use of the variable
# is its own business and differs between its versions).
accepted=(
  'QT_SCALE_FACTOR=2 748x908' 'QT_SCALE_FACTOR= 1.5 561x681' 'QT_SCALE_FACTOR= 374x454'
  'QT_SCREEN_SCALE_FACTORS=1.5;; any' 'QT_SCREEN_SCALE_FACTORS=no-such-screen=2 any'
  'QT_FONT_DPI=192 any' 'QT_WAYLAND_FORCE_DPI=physical any'
)

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the program with the settings given before it; at most 10 s. Sets status, out, err.
run_refused() {
  status=0
  timeout 10 "$@" >"$XVFB_TMP/out" 2>"$XVFB_TMP/err" </dev/null || status=$?
  out=$(cat "$XVFB_TMP/out")
  err=$(cat "$XVFB_TMP/err")
}

check_refused() {  # WHAT NAME, after run_refused
  local what=$1 name=$2 lines
  lines=$(wc -l <"$XVFB_TMP/err")
  if ((status == 124)); then fail "$what: still running after 10 s"; return; fi
  ((status == 1)) || fail "$what: status $status, want 1"
  [[ $lines == 1 && $err == "quorvel: $name"* ]] || fail "$what: want one line 'quorvel: $name ...', got: $err"
  [[ -z $out ]] || fail "$what: standard output: $out"
  ((status == 1 && lines == 1)) && printf '%-46s status 1: %s\n' "$what" "$err"
  return 0
}

for setting in "${refused[@]}"; do
  name=${setting%%=*}
  run_refused env -u QT_QPA_PLATFORM "$setting" "$program"
  check_refused "${setting//$'\n'/\\n}" "$name"
done

# Too few files: as soon as the shell allows, before the toolkit could hang.
run_refused bash -c 'ulimit -n 8 && exec env -u QT_QPA_PLATFORM "$0"' "$program"
check_refused 'ulimit -n 8' 'only 8 files may be open'

for case in "${accepted[@]}"; do
  setting=${case% *} size=${case##* }
  if ! program_start env -u QT_QPA_PLATFORM "$setting" "$program"; then
    fail "$setting: no card"
    continue
  fi
  got=$(xdotool getwindowgeometry --shell "$WINDOW" | awk -F= '/^WIDTH/ {w=$2} /^HEIGHT/ {h=$2} END {print w "x" h}')
  [[ $size == any || $got == "$size" ]] || fail "$setting: window $got, want $size"
  if grep -q '^quorvel:' "$PROGRAM_LOG"; then fail "$setting: it said: $(cat "$PROGRAM_LOG")"; fi
  printf '%-46s the card, %s\n' "$setting" "$got"
  # Ended and reaped before the next start; the test's time limit bounds the wait.
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
  untrack "$PROGRAM_PID"
done

cores=$(cores_left)
[[ -z $cores ]] || fail "core dump left: $cores"
echo "nonsense settings: ${#refused[@]} refused and ulimit -n 8, ${#accepted[@]} accepted; $failures failed"
exit $((failures > 0))
