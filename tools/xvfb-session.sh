# Shell functions for driving the real window under a private Xvfb. Source it, then:
#   xvfb_start [DPI]            start a server on a free display (exports DISPLAY)
#   window_wait TITLE            print the id of the window titled TITLE once it is mapped
#   window_shot WID FILE.png     photograph a window's client area
#   pixel FILE.png X Y           print the pixel as "R,G,B"
#   pixel_wait WID X Y R,G,B     wait until the window shows that colour at X,Y
# The server and any programs started with `track` are stopped on exit.

XVFB_PIDS=()
track() { XVFB_PIDS+=("$1"); }
xvfb_cleanup() {
  local status=$? pid
  for pid in "${XVFB_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${XVFB_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [[ -n "${XVFB_TMP:-}" ]]; then rm -rf "$XVFB_TMP"; fi
  exit "$status"
}
trap xvfb_cleanup EXIT

xvfb_start() {
  local dpi=${1:-96}
  XVFB_TMP=$(mktemp -d)
  # -displayfd lets the server pick a free display; -noreset keeps it (and xrdb) alive
  # while clients come and go.
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 -dpi "$dpi" \
    3>"$XVFB_TMP/display" 2>"$XVFB_TMP/xvfb.log" &
  track $!
  local i
  for ((i = 0; i < 100; i++)); do
    [[ -s "$XVFB_TMP/display" ]] && break
    sleep 0.05
  done
  [[ -s "$XVFB_TMP/display" ]] || { echo "Xvfb did not start:" >&2; cat "$XVFB_TMP/xvfb.log" >&2; return 1; }
  export DISPLAY=":$(head -n1 "$XVFB_TMP/display")"
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
  if [[ "$dpi" != 96 ]]; then echo "Xft.dpi: $dpi" | xrdb -merge; fi
}

window_wait() {
  local title=$1 wid i
  for ((i = 0; i < 200; i++)); do
    wid=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1)
    [[ -n "$wid" ]] && { echo "$wid"; return 0; }
    sleep 0.05
  done
  echo "no window titled '$title' appeared" >&2
  return 1
}

window_shot() { xwd -silent -id "$1" | /usr/bin/convert xwd:- "png:$2"; }

pixel() {
  /usr/bin/convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:
}

pixel_wait() {
  local wid=$1 x=$2 y=$3 want=$4 got i
  for ((i = 0; i < 100; i++)); do
    window_shot "$wid" "$XVFB_TMP/poll.png"
    got=$(pixel "$XVFB_TMP/poll.png" "$x" "$y")
    [[ "$got" == "$want" ]] && return 0
    sleep 0.05
  done
  echo "pixel $x,$y is $got, expected $want" >&2
  return 1
}
