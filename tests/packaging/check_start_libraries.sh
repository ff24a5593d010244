#!/usr/bin/env bash
# Starts the program on a private Xvfb in the ways that pick Qt's X11 platform and checks what
# the start takes: once the window is shown, no libwayland-client is mapped (it is loaded only to
# try a Wayland platform), and over the whole run Qt's plugin log never looks at an image format
# plugin (the icon's pixels are compiled in, so nothing is decoded).
# Usage: check_start_libraries.sh QUORVEL_BINARY CLOSE_WINDOW
set -euo pipefail
binary=$1
close_window=$2
source "$(dirname "$0")/../../tools/xvfb-session.sh"
xvfb_start

# case | environment (ENV=VALUE words) under which Qt starts on X11
cases=(
  "no platform named, no Wayland session|"
  "X11 named over a Wayland session|QT_QPA_PLATFORM=xcb XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0"
)
failures=0
for row in "${cases[@]}"; do
  IFS='|' read -r name environment <<<"$row"
  read -ra words <<<"$environment"
  program_start env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u WAYLAND_DISPLAY QT_DEBUG_PLUGINS=1 "${words[@]}" "$binary"
  mapped=$(awk '$6 ~ /libwayland-client/ { print $6 }' "/proc/$PROGRAM_PID/maps" | sort -u)
  # Closed as a window manager closes it, the program ends by itself, its log complete.
  "$close_window" "$WINDOW"
  program_wait_exit 10 || { echo "FAIL: $name: the program did not end once its window was closed"; exit 1; }
  looked=$(grep -o '[^"]*/imageformats[^"]*' "$PROGRAM_LOG" | sort -u || true)
  if [[ -n $mapped || -n $looked ]]; then
    echo "FAIL: $name: mapped '${mapped//$'\n'/, }'; image format plugins looked at: '${looked//$'\n'/, }'"
    failures=$((failures + 1))
  elif ! grep -q 'libqxcb.so" loaded library' "$PROGRAM_LOG"; then
    echo "FAIL: $name: Qt's plugin log does not show the X11 platform loaded:"
    cat "$PROGRAM_LOG"
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
done
exit $((failures > 0))
