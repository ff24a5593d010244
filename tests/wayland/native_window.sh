#!/usr/bin/env bash
# The program natively on Wayland, at output scale 1 and 2, under a compositor that draws the
# window's decorations (sway) and under one that leaves them to the program (weston):
# - the client area is 374 x 454 design pixels with the whole card in it (card_check.py);
# - the title is "Quorvel ver1.0" and the app id the desktop entry's;
# - at scale 2 the card is drawn at 748 x 908, sharp;
# - the program writes nothing on standard error;
# - under sway, the window floats (a rule for its app id); a click marks a cell, under sway (a
#   virtual pointer) and under weston (its X11 backend on Xvfb, for want of input when headless);
#   the pointer's entry at the aimed point, the press and the release are each seen to reach the
#   program, in the compositor's protocol log, before the next is made.
# Pictures of each, cropped to the window, go to OUT_DIR.
# Usage: native_window.sh PROGRAM VIRTUAL_POINTER OUT_DIR
set -euo pipefail
program=$(realpath "$1")
pointer=$(realpath "$2")
mkdir -p "$3"
out=$(realpath "$3")
here=$(realpath "$(dirname "$0")")
source "$here/../../tools/xvfb-session.sh"
source "$here/compositors.sh"
# The window's layout from its design table (tests/support/layout.py).
eval "$(/usr/bin/python3 "$here/../support/layout.py" shell)"
cd "$XVFB_TMP"
client_runtime
unset DISPLAY

title=$window_title
# The first cell's middle, in logical pixels of the layout.
cell_x=$((cell_left[1] + cell_width[1] / 2)) cell_y=$((cell_top[1] + cell_height[1] / 2))
app_id=org.example.quorvel
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { /usr/bin/python3 "$here/card_check.py" "$@"; }

start_program() {
  env -u DISPLAY QT_QPA_PLATFORM=wayland "$program" >"$XVFB_TMP/program.log" 2>&1 </dev/null &
  PROGRAM_PID=$!
  track "$PROGRAM_PID"
}

stop_program() {
  untrack "$PROGRAM_PID"
  xvfb_end_processes "$PROGRAM_PID"
  [[ ! -s $XVFB_TMP/program.log ]] || { fail "the program wrote on standard error:"; cat "$XVFB_TMP/program.log"; }
}

# Repeats SHOT_COMMAND (which writes shot.png) until card_check.py passes with ARGS, or 5 s
# pass; then shows its failures.
shot_until() {
  local shot_command=$1 i
  shift
  for ((i = 0; i < 25; i++)); do
    $shot_command && check shot.png "$@" >check.txt 2>&1 && { cat check.txt; return 0; }
    sleep 0.2
  done
  cat check.txt
  return 1
}

# sway: what its tree says of the program's window, as "NAME|APP_ID|TYPE|BORDER|X Y W H|CX CY CW CH"
# (the client area, then the window with its title bar, in logical pixels).
sway_window() {
  swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("pid") == int(sys.argv[1]):
        r, w, d = node["rect"], node["window_rect"], node["deco_rect"]
        client = [r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"]]
        frame = [r["x"], r["y"] - d["height"], r["width"], r["height"] + d["height"]]
        print("|".join([node["name"] or "", node.get("app_id") or "", node["type"], node["border"],
                        " ".join(map(str, client)), " ".join(map(str, frame))]))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$PROGRAM_PID"
}

sway_shot() { grim shot.png; }

# The program's pointer events, as both compositors log them: the pointer enters its surface,
# the left button goes down, and up.
surface="wl_surface[@#][0-9]+"
button_down="button\([0-9]+, [0-9]+, 272, 1\)"
button_up="button\([0-9]+, [0-9]+, 272, 0\)"

# Sends COMMAND to the virtual pointer and waits for its answer; then, unless EVENT is empty, for
# the program to get EVENT (an extended regular expression for a wl_pointer event) from sway.
sway_pointer() {
  local command=$1 event=$2 from_line answer
  from_line=$(log_lines "$SWAY_LOG")
  echo "$command" >&"$POINTER_TO"
  read -r -t 5 -u "$POINTER_FROM" answer && [[ $answer == ok ]] ||
    { echo "'$command' was not made: $(cat pointer.log)"; return 1; }
  [[ -z $event ]] || log_wait "$SWAY_LOG" "$from_line" " -> wl_pointer[@#][0-9]+\.$event" ||
    { echo "after '$command' the program never got $event"; return 1; }
}

run_sway() {
  local scale=$1 window="" i
  sway_start "$scale"
  local width=$((1200 / scale)) height=$((1100 / scale))
  # The pointer is on the seat before the program starts, so that Qt takes it from the start.
  # It reads commands from one pipe and answers on another.
  rm -f to-pointer from-pointer
  mkfifo to-pointer from-pointer
  "$pointer" "$width" "$height" <to-pointer >from-pointer 2>pointer.log &
  local pointer_pid=$! answer
  track "$pointer_pid"
  exec {POINTER_TO}>to-pointer {POINTER_FROM}<from-pointer
  read -r -t 5 -u "$POINTER_FROM" answer && [[ $answer == ok ]] ||
    { fail "sway x$scale: no virtual pointer: $(cat pointer.log)"; return; }
  start_program
  # Mapped, and settled: sway places and decorates a new window over several transactions.
  local previous=""
  for ((i = 0; i < 100; i++)); do
    window=$(sway_window)
    [[ $window == *"|$app_id|floating_con|"* && $window == "$previous" ]] && break
    previous=$window
    sleep 0.2
  done
  IFS='|' read -r name id type border client frame <<<"$window"
  [[ $name == "$title" ]] || fail "sway x$scale: title '$name', want '$title'"
  [[ $id == "$app_id" ]] || fail "sway x$scale: app id '$id', want '$app_id'"
  [[ $type == floating_con ]] || fail "sway x$scale: the window is a $type, not floating"
  read -r cx cy cw ch <<<"$client"
  [[ "$cw $ch" == "$window_width $window_height" ]] ||
    fail "sway x$scale: client area $cw x $ch, want $window_width x $window_height"
  read -r fx fy fw fh <<<"$frame"
  shot_until sway_shot "$scale" --origin $((cx * scale)) $((cy * scale)) \
    --crop "$out/wayland-sway-${scale}x.png" $((fx * scale)) $((fy * scale)) $((fw * scale)) $((fh * scale)) ||
    fail "sway x$scale: the card (above)"
  # A click on the first cell's middle (logical pixels of the layout), each step seen by the
  # program before the next is made: the pointer parked off the window, at the layout's corner;
  # moved in, entering the window at that point; the press; the release.
  if sway_pointer "move 0 0" "" &&
    sway_pointer "move $((cx + cell_x)) $((cy + cell_y))" "enter\([0-9]+, $surface, $cell_x\.0+, $cell_y\.0+\)" &&
    sway_pointer press "$button_down" && sway_pointer release "$button_up"; then
    shot_until sway_shot "$scale" --origin $((cx * scale)) $((cy * scale)) --marked || fail "sway x$scale: the click marked no cell (above)"
  else
    fail "sway x$scale: the click on the first cell (above)"
  fi
  echo "sway x$scale: '$name', $id, $type with border $border, client $cw x $ch at $cx,$cy"
  stop_program
  exec {POINTER_TO}>&- {POINTER_FROM}<&-
  untrack "$pointer_pid"
  xvfb_end_processes "$pointer_pid" "$SWAY_PID"
  untrack "$SWAY_PID"
}

weston_shot() {
  rm -f wayland-screenshot-*.png
  weston-screenshooter >/dev/null 2>&1 || return 1
  mv wayland-screenshot-*.png shot.png
}

run_weston() {
  local scale=$1 i
  weston_start "$scale"
  start_program
  for ((i = 0; i < 100; i++)); do
    grep -q 'set_window_geometry' "$WESTON_LOG" && break
    sleep 0.1
  done
  grep -qF "set_title(\"$title\")" "$WESTON_LOG" || fail "weston x$scale: no set_title(\"$title\") in its protocol log"
  grep -qF "set_app_id(\"$app_id\")" "$WESTON_LOG" || fail "weston x$scale: no set_app_id(\"$app_id\") in its protocol log"
  if ((scale > 1)); then
    grep -qF "set_buffer_scale($scale)" "$WESTON_LOG" || fail "weston x$scale: the program never set its buffer scale to $scale"
  fi
  # The window with Qt's decorations: its last window geometry, the decoration's margins around the client.
  local geometry gw gh
  geometry=$(grep -o 'set_window_geometry([^)]*)' "$WESTON_LOG" | tail -n1 | tr -dc '0-9,')
  IFS=, read -r _ _ gw gh <<<"$geometry"
  if shot_until weston_shot "$scale" >found.txt; then
    read -r _ ox oy <found.txt
    local side=$(((gw - window_width) / 2))
    check shot.png "$scale" --origin "$ox" "$oy" --crop "$out/wayland-weston-${scale}x.png" \
      $((ox - side * scale)) $((oy - (gh - window_height - side) * scale)) $((gw * scale)) $((gh * scale)) >/dev/null
    echo "weston x$scale: title and app id set, window geometry $gw x $gh around the $window_width x $window_height client, card whole at $ox,$oy"
  else
    cat found.txt
    fail "weston x$scale: the card (above)"
  fi
  stop_program
  untrack "$WESTON_PID"
  xvfb_end_processes "$WESTON_PID"
}

# weston's headless backend has no input device: the click goes through its X11 backend on Xvfb
# instead, an XTest click on weston's window reaching the program through weston's own seat.
root_shot() { xwd -silent -root | /usr/bin/convert xwd:- png:shot.png; }

# Runs xdotool ARGS..., then waits for weston's CLIENT to get EVENT (as for sway_pointer), as
# weston's protocol log LOG shows.
weston_pointer() {
  local log=$1 client=$2 event=$3 from_line
  shift 3
  from_line=$(log_lines "$log")
  xdotool "$@"
  log_wait "$log" "$from_line" "client $client( \(PID [0-9]+\))? ev wl_pointer[@#][0-9]+\.$event" ||
    { echo "after 'xdotool $*' the program never got $event"; return 1; }
}

run_weston_click() {
  local dir ox oy i
  xvfb_start
  # Parked outside weston's window (1000 x 1000 at the root's corner): weston follows the X
  # pointer by its moves, and takes its place anew only as the pointer enters the window.
  xdotool mousemove --sync 1279 1023
  dir=$(mktemp -d "$XVFB_TMP/weston-x11.XXXX")
  chmod 700 "$dir"
  weston_config "$dir"
  local log=$dir/weston.log
  XDG_RUNTIME_DIR=$dir setpriv --pdeathsig TERM -- weston --backend=x11-backend.so --use-pixman \
    --width=1000 --height=1000 --socket=wayland-test --idle-time=0 --config="$dir/weston.ini" \
    --logger-scopes=log,proto >"$log" 2>&1 </dev/null &
  local weston_pid=$!
  track "$weston_pid"
  wayland_socket_wait "$dir/wayland-test" "$weston_pid" || { fail "weston on X11 did not start"; cat "$log"; return; }
  WAYLAND_DISPLAY=$dir/wayland-test start_program
  if shot_until root_shot 1 >found.txt; then
    read -r _ ox oy <found.txt
    # The program's events in weston's protocol log: its client, and where on its surface the
    # client area lies (inside Qt's decorations, from its last window geometry).
    local client geometry gx gy gw gh side top
    # A line reads "client 0x55d0c1e2a3b0 rq xdg_toplevel@19.set_app_id(...)"; weston 14 puts the
    # client's process id after its address: "client 0x55d0c1e2a3b0 (PID 1234) rq ...".
    client=$(sed -nE 's/.* client (0x[0-9a-f]+)( \(PID [0-9]+\))? rq xdg_toplevel[@#][0-9]+\.set_app_id\("'"$app_id"'"\).*/\1/p' "$log" | head -n1)
    geometry=$(sed -nE "s/.* client $client( \\(PID [0-9]+\\))? rq xdg_surface[@#][0-9]+\\.set_window_geometry\\(([-0-9, ]*)\\).*/\\2/p" "$log" | tail -n1 | tr -d ' ')
    IFS=, read -r gx gy gw gh <<<"$geometry"
    side=$(((gw - window_width) / 2))
    top=$((gh - window_height - side))
    # A click on the first cell's middle, each step seen by the program before the next is made.
    # With no window manager, weston's window lies at the root's corner: its pixels are the root's.
    if [[ -n $client && -n $geometry ]] &&
      weston_pointer "$log" "$client" "enter\([0-9]+, $surface, $((gx + side + cell_x))\.0+, $((gy + top + cell_y))\.0+\)" \
        mousemove $((ox + cell_x)) $((oy + cell_y)) &&
      weston_pointer "$log" "$client" "$button_down" mousedown 1 &&
      weston_pointer "$log" "$client" "$button_up" mouseup 1; then
      # Off the window again, so that weston draws no pointer over the card.
      xdotool mousemove 1279 1023
      if shot_until root_shot 1 --origin "$ox" "$oy" --marked >/dev/null; then
        echo "weston (X11 backend) x1: a click marked the cell under it"
      else
        cat check.txt
        fail "weston (X11 backend) x1: the click marked no cell (above)"
      fi
    else
      fail "weston (X11 backend) x1: the click on the first cell: client '$client', window geometry '$geometry'"
    fi
  else
    cat found.txt
    fail "weston (X11 backend) x1: the card (above)"
  fi
  stop_program
  untrack "$weston_pid"
  xvfb_end_processes "$weston_pid"
  xvfb_stop
  unset DISPLAY
}

run_sway 1
run_sway 2
run_weston 1
run_weston 2
run_weston_click
((failures == 0)) && echo "native Wayland: sway and weston at scale 1 and 2, pictures in $out"
exit $((failures > 0))
