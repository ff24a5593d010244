#!/usr/bin/env bash
# Not a test: shows, under sway, two faults of Qt 6.4's Wayland plugin with the least Qt program
# beside the card, so that they can be looked at again on a newer Qt.
# 1. "border csd": sway asks for client-side decorations once the window is mapped, and sends
#    the size the window had without them; Qt squeezes its title bar and frame into that size.
#    A resizable window's client area shrinks; a fixed-size one keeps its size.
# 2. A live change of the output's scale from 1 to 2: Qt's screen takes the new ratio, the
#    window keeps drawing at 1x, and sway blows the picture up.
# Usage: qt_faults.sh PROGRAM PLAIN_QT_WINDOW [OUT_DIR]   (run from a build, as the tests are)
set -euo pipefail
program=$(realpath "$1")
plain=$(realpath "$2")
out=$(realpath "${3:-.}")
here=$(realpath "$(dirname "$0")")
# card_check.py reads the layout with the build's tool, beside the program.
export QUORVEL_LAYOUT=${QUORVEL_LAYOUT:-$(dirname "$program")/tools/layout/quorvel_layout}
source "$here/../../tools/xvfb-session.sh"
source "$here/compositors.sh"
cd "$XVFB_TMP"
client_runtime
unset DISPLAY

# The client area and its sharpness, from a shot: the lavender box (the least program) or the
# card (Quorvel), and how many 2 x 2 blocks of it hold more than one colour.
measure() {
  /usr/bin/python3 - "$@" <<'EOF'
import subprocess, sys
png, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:6])
width, height = map(int, subprocess.run(['/usr/bin/convert', png, '-format', '%w %h', 'info:'],
                                        check=True, capture_output=True, text=True).stdout.split())
rgb = subprocess.run(['/usr/bin/convert', png, '-depth', '8', 'rgb:-'], check=True, capture_output=True).stdout
pixel = lambda px, py: rgb[(py * width + px) * 3:(py * width + px) * 3 + 3]
lavender = [(i // 3 % width, i // 3 // width) for i in range(0, len(rgb), 3) if rgb[i:i + 3] == b'\xc0\xc0\xff']
xs, ys = [p[0] for p in lavender], [p[1] for p in lavender]
split = sum(len({pixel(px, py), pixel(px + 1, py), pixel(px, py + 1), pixel(px + 1, py + 1)}) > 1
            for py in range(y, y + h - 1, 2) for px in range(x, x + w - 1, 2))
print(f'lavender {max(xs) - min(xs) + 1} x {max(ys) - min(ys) + 1} at {min(xs)},{min(ys)}; '
      f'{split} of {(w // 2) * (h // 2)} blocks of the client area with detail finer than 2 px')
EOF
}

# sway's view of the window of PID: "CLIENT_X CLIENT_Y CLIENT_W CLIENT_H" in logical pixels.
client_of() {
  swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(n):
    if n.get("pid") == int(sys.argv[1]):
        r, w = n["rect"], n["window_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))' "$1"
}

# The same, once sway has settled the window: the same in two readings in a row (sway places
# and decorates a new window over several transactions).
settled_client_of() {
  local previous="" now i
  for ((i = 0; i < 100; i++)); do
    now=$(client_of "$1")
    [[ -n $now && $now == "$previous" ]] && { echo "$now"; return 0; }
    previous=$now
    sleep 0.2
  done
  echo "sway never settled the window of process $1" >&2
  return 1
}

show() {
  local what=$1 pid
  shift
  QT_QPA_PLATFORM=wayland "$@" >/dev/null 2>&1 </dev/null &
  pid=$!
  track "$pid"
  echo "$what"
  read -r x y w h < <(settled_client_of "$pid")
  echo "  sway: client area ${w} x ${h} at $x,$y"
  grim "$out/fault-${tag}.png"
  measure "$out/fault-${tag}.png" "$((x * scale))" "$((y * scale))" "$((w * scale))" "$((h * scale))" | sed 's/^/  /'
  if [[ $tag == *-quorvel ]]; then
    /usr/bin/python3 "$here/card_check.py" "$out/fault-${tag}.png" 1 | grep -o '^FAIL: [^:]*' | sed 's/^FAIL: /  card cut: /' || true
  fi
  if [[ $tag == scale-* ]]; then
    local from_line
    from_line=$(log_lines "$SWAY_LOG")
    swaymsg 'output HEADLESS-1 scale 2' >/dev/null
    swaymsg "[pid=$pid] move position 10 10" >/dev/null
    # The program's answer to the change, a new frame at whatever scale it draws; Qt 6.4 draws none.
    log_wait "$SWAY_LOG" "$from_line" 'wl_surface[@#][0-9]+\.commit\(\)' || echo "  the program drew no new frame within 5 s of the change"
    read -r x y w h < <(settled_client_of "$pid")
    echo "  after the change to scale 2: client area ${w} x ${h} at $x,$y"
    grim "$out/fault-${tag}-2x.png"
    measure "$out/fault-${tag}-2x.png" $((x * 2)) $((y * 2)) $((w * 2)) $((h * 2)) | sed 's/^/  /'
    swaymsg 'output HEADLESS-1 scale 1' >/dev/null
  fi
  untrack "$pid"
  xvfb_end_processes "$pid"
}

scale=1
sway_start 1
swaymsg 'for_window [app_id=".*"] floating enable' >/dev/null
swaymsg 'for_window [app_id=".*"] border csd' >/dev/null
echo "== sway, border csd (the client area should be 374 x 454)"
tag=csd-plain; show "least Qt program, resizable" "$plain"
tag=csd-plain-fixed; show "least Qt program, fixed size" "$plain" fixed
tag=csd-quorvel; show "Quorvel" "$program"
xvfb_end_processes "$SWAY_PID"
untrack "$SWAY_PID"

sway_start 1
swaymsg 'for_window [app_id=".*"] floating enable' >/dev/null
echo "== sway, the output's scale changed from 1 to 2 while the window is open"
tag=scale-plain; show "least Qt program" "$plain"
tag=scale-quorvel; show "Quorvel" "$program"
