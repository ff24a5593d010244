# Sourced by the tests that run the real program on an X server of their own.
#   begin_session            a scratch directory in $WORK, removed at exit with all started here
#   catch_cores              work in $WORK with core dumps allowed, so that a crash leaves one
#   cores_left               the core dumps left in $WORK, if any
#   start_xvfb               Xvfb -noreset on a display number it finds free: DISPLAY, XVFB_PID
#   start_quorvel PROGRAM    the program on that display, its window shown: QUORVEL_PID, WINDOW
#   window_ppm FILE          a screenshot of the window as a binary PPM
#   free_display_number      a display number that no X server here answers on
#   wait_for_exit SECONDS    whether the program has ended within that time
#   wait_for_pixel X Y RGB   whether the window's pixel shows "srgb(R,G,B)" within 10 s

begin_session() {
  WORK=$(mktemp -d)
  XVFB_PID=
  QUORVEL_PID=
  trap end_session EXIT
}

catch_cores() {
  cd "$WORK"
  ulimit -c unlimited 2>/dev/null || true
}

cores_left() {
  find "$WORK" -maxdepth 1 -name 'core*'
}

end_session() {
  local pid
  for pid in $QUORVEL_PID $XVFB_PID; do
    kill "$pid" 2>/dev/null || continue
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$WORK"
  return 0
}

start_xvfb() {
  # -displayfd: the server takes the first free display number and writes it back.
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$WORK/display" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  local i
  for i in $(seq 100); do
    [[ -s $WORK/display ]] && break
    if ! kill -0 "$XVFB_PID" 2>/dev/null; then
      echo "Xvfb did not start:" >&2
      cat "$WORK/xvfb.log" >&2
      return 1
    fi
    sleep 0.1
  done
  [[ -s $WORK/display ]] || { echo "Xvfb gave no display number" >&2; return 1; }
  export DISPLAY=":$(head -n 1 "$WORK/display")"
}

start_quorvel() {
  env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS "$@" 2>"$WORK/quorvel.log" &
  QUORVEL_PID=$!
  if ! WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvel ver1\.0$' | head -n 1) ||
     [[ -z $WINDOW ]]; then
    echo "the window did not show; the program said:" >&2
    cat "$WORK/quorvel.log" >&2
    return 1
  fi
}

window_ppm() {
  xwd -silent -id "$WINDOW" | /usr/bin/convert xwd:- ppm:"$1"
}

free_display_number() {
  local n
  for n in $(seq 200 999); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
    echo "$n"
    return 0
  done
  return 1
}

wait_for_exit() {
  local i
  for i in $(seq $(($1 * 10))); do
    kill -0 "$QUORVEL_PID" 2>/dev/null || return 0
    sleep 0.1
  done
  ! kill -0 "$QUORVEL_PID" 2>/dev/null
}

wait_for_pixel() {
  local i
  for i in $(seq 100); do
    window_ppm "$WORK/pixel.ppm"
    [[ $(/usr/bin/convert "$WORK/pixel.ppm" -format "%[pixel:p{$1,$2}]" info:) == "$3" ]] && return 0
    sleep 0.1
  done
  return 1
}
