#!/usr/bin/env bash
# Not a test: shows, on a private Xvfb, what Qt 6.4 does with a live change of Xft/DPI through
# XSETTINGS (a desktop's settings daemon changing the resolution mid-game), the card beside the
# least Qt program, so that it can be looked at again on a newer Qt. Qt takes the new device
# pixel ratio at once but keeps the window at its old size in pixels: the card then takes
# clicks at half their coordinates, and repaints a changed cell at twice its size, over the O
# column (or wherever it lands); the least Qt program, repainted, draws its caption at twice
# the size, cut off.
# Writes the pictures into OUT_DIR.
# Usage: xsettings_faults.sh PROGRAM PLAIN_QT_WINDOW XSETTINGS_MANAGER [OUT_DIR]
set -euo pipefail
program=$(realpath "$1") plain=$(realpath "$2") manager=$(realpath "$3")
out=$(realpath "${4:-.}")
source "$(dirname "$0")/../../tools/xvfb-session.sh"

size() { xwininfo -id "$WINDOW" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w " x " h}'; }

# Runs TITLE's program under a settings manager at 96 dpi, then sets 192 dpi; CLICKS are the
# client points clicked before and after. Sets the manager's coprocess up and ends it.
run() {
  local name=$1 title=$2 command=$3 before=$4 after=$5 line
  xvfb_start
  coproc SETTINGS { "$manager" 96; }
  read -r line <&"${SETTINGS[0]}"
  program_start --title "$title" env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_FONT_DPI "$command"
  echo "$name at 96 dpi: $(size)"
  [[ -n $before ]] && xdotool mousemove --window "$WINDOW" ${before/,/ } click 1
  window_shot "$WINDOW" "$out/xsettings-$name-96.png"
  echo 192 >&"${SETTINGS[1]}"
  read -r line <&"${SETTINGS[0]}"
  # Qt has the new ratio once it answers the server after the change.
  xdotool getwindowgeometry "$WINDOW" >/dev/null
  if [[ -n $after ]]; then
    xdotool mousemove --window "$WINDOW" ${after/,/ } click 1
  else
    xdotool windowsize "$WINDOW" 374 455  # a resize, so that it repaints
  fi
  xdotool getwindowgeometry "$WINDOW" >/dev/null
  window_shot "$WINDOW" "$out/xsettings-$name-192.png"
  echo "$name after 192 dpi: $(size); pictures: $out/xsettings-$name-96.png, -192.png"
  exec {SETTINGS[1]}>&-
  xvfb_stop
}

# The card: cell 11 (N, row 1) marked at 96 dpi; then a click at 88,280 lands on cell 1 (at
# 44,140), which repaints twice its size.
run card 'Quorvel ver1.0' "$program" 188,140 88,280
run plain plain "$plain" '' ''
