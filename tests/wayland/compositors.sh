# Headless Wayland compositors for the tests. Source tools/xvfb-session.sh first (it ends every
# tracked process at exit and owns XVFB_TMP), then this file:
#   client_runtime            export XDG_RUNTIME_DIR, a private folder for the programs under test
#   weston_start [SCALE]      weston's headless backend, drawing with pixman, its protocol log
#                             in WESTON_LOG; exports WAYLAND_DISPLAY (a full path): WESTON_PID
#   weston_config DIR         write DIR/weston.ini: no panel (so no launcher to hit) and no
#                             animations, so that what a test sees is its window alone, at rest
#   sway_start [SCALE]        sway headless, as the user "nobody" when run as root (sway refuses
#                             to run as root, and has no option to allow it); exports
#                             WAYLAND_DISPLAY and SWAYSOCK: SWAY_PID; every protocol message it
#                             sends or receives is in SWAY_LOG
#   log_lines FILE            print how many lines FILE has
#   log_wait FILE FROM ERE    wait up to 5 s for a line matching ERE in FILE after its first FROM
# Each compositor runs in its own runtime folder; clients reach it through the full path.

client_runtime() {
  export XDG_RUNTIME_DIR=$XVFB_TMP/client-runtime
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# Waits up to 10 s for the socket $1 of the tracked process $2.
wayland_socket_wait() {
  local i
  for ((i = 0; i < 200; i++)); do
    [[ -S $1 ]] && return 0
    still_running "$2" || break
    sleep 0.05
  done
  return 1
}

log_lines() { wc -l <"$1"; }

log_wait() {
  local i
  for ((i = 0; i < 100; i++)); do
    tail -n "+$(($2 + 1))" "$1" | grep -qE "$3" && return 0
    sleep 0.05
  done
  return 1
}

weston_config() {
  printf '%s\n' '[shell]' 'panel-position=none' 'locking=false' 'animation=none' 'close-animation=none' \
    'startup-animation=none' 'focus-animation=none' >"$1/weston.ini"
}

weston_start() {
  local scale=${1:-1} dir
  dir=$(mktemp -d "$XVFB_TMP/weston.XXXX")
  chmod 700 "$dir"
  WESTON_LOG=$dir/weston.log
  weston_config "$dir"
  # --debug offers the screenshooter; "proto" logs every request, titles and app ids included.
  XDG_RUNTIME_DIR=$dir setpriv --pdeathsig TERM -- weston --backend=headless-backend.so --use-pixman \
    --width=1000 --height=1100 --scale="$scale" --socket=wayland-test --idle-time=0 --config="$dir/weston.ini" \
    --debug --logger-scopes=log,proto >"$WESTON_LOG" 2>&1 </dev/null &
  WESTON_PID=$!
  track "$WESTON_PID"
  wayland_socket_wait "$dir/wayland-test" "$WESTON_PID" ||
    { echo "weston did not start:" >&2; cat "$WESTON_LOG" >&2; return 1; }
  export WAYLAND_DISPLAY=$dir/wayland-test
}

sway_start() {
  local scale=${1:-1} dir as=()
  # Outside XVFB_TMP, which "nobody" cannot enter.
  dir=$(mktemp -d "${TMPDIR:-/tmp}/sway.XXXXXX")
  at_cleanup rm -rf "$dir"
  # The window's frame is resizable: tiled, it would be stretched to the output. Floating, as a
  # user of a tiling compositor sets it up, it opens at its own size.
  printf '%s\n' "output HEADLESS-1 resolution 1200x1100 scale $scale" 'default_border normal' \
    'for_window [app_id="org.example.quorvel"] floating enable' >"$dir/config"
  if ((EUID == 0)); then
    chown nobody:nogroup "$dir"
    as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  # WAYLAND_DEBUG=server: libwayland logs every message, so that a test can see its input arrive.
  SWAY_LOG=$dir/sway.log
  env -i PATH="$PATH" HOME="$dir" XDG_RUNTIME_DIR="$dir" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman WAYLAND_DEBUG=server setpriv --pdeathsig TERM -- "${as[@]}" sway -c "$dir/config" \
    >"$SWAY_LOG" 2>&1 </dev/null &
  SWAY_PID=$!
  track "$SWAY_PID"
  wayland_socket_wait "$dir/wayland-1" "$SWAY_PID" ||
    { echo "sway did not start:" >&2; cat "$SWAY_LOG" >&2; return 1; }
  local i
  for ((i = 0; i < 200; i++)); do
    SWAYSOCK=$(find "$dir" -maxdepth 1 -name 'sway-ipc.*.sock' | head -n1)
    [[ -n $SWAYSOCK ]] && break
    sleep 0.05
  done
  export WAYLAND_DISPLAY=$dir/wayland-1 SWAYSOCK
}
