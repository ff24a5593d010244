# shellcheck shell=bash disable=SC2034  # the variables set here are read by the sourcing script
# The one helper for driving a real window under a private Xvfb, for either front end (the Qt
# program, or the Win32 build under Wine). Source it, then:
#   xvfb_start [DPI]             start a server on a free display (exports DISPLAY; XVFB_PID)
#   xvfb_stop                    end that server now (as when a display goes away)
#   window_wait TITLE [SECONDS]  print the id of the window titled TITLE once it is mapped
#                                (within 10 s, or whole SECONDS)
#   window_shot WID FILE.png     photograph a window's client area
#   window_ppm WID FILE.ppm      the same as a binary PPM
#   pixel FILE X Y               print the pixel as "R,G,B"
#   pixel_wait WID X Y R,G,B     wait until the window shows that colour at X,Y
#   track PID                    end that process at exit (PID is known by its start time too,
#                                so that an id the system has since given to another process,
#                                anyone's, is never signalled)
#   at_cleanup COMMAND...        run COMMAND at exit, before the tracked processes are ended
#   program_start [--title TITLE] COMMAND...
#                                start COMMAND (tracked, output in PROGRAM_LOG) and wait up to
#                                20 s for its window ("Quorvel ver1.0"): PROGRAM_PID, WINDOW
#   program_wait_exit SECONDS    whether the program has ended within that time: PROGRAM_STATUS
#   free_display_number          print a display number that no X server here answers on
#   catch_cores                  work in XVFB_TMP with core dumps allowed, so that a crash leaves one
#   cores_left                   print the core dumps left in XVFB_TMP, if any
# XVFB_TMP is the session's scratch directory. At exit, on success, failure or a signal, the
# server and every tracked process are ended and XVFB_TMP is removed; the script's status is
# kept. Killed outright (SIGKILL), the script still takes its server with it.
#
# Run as a command, it serves programs that are not shell scripts:
#   tools/xvfb-session.sh run [--dpi N] -- COMMAND...
# starts a server (at N dpi through Xft.dpi), runs COMMAND with DISPLAY set, ends the server, and
# exits with COMMAND's status.

XVFB_PIDS=()
declare -gA XVFB_STARTS=()
XVFB_CLEANUPS=()
XVFB_PID=
PROGRAM_PID=
PROGRAM_STATUS=
XVFB_TMP=$(mktemp -d)
PROGRAM_LOG=$XVFB_TMP/program.log

# A running process's start time (clock ticks since boot); nothing for an ended one.
start_time() {
  local stat fields
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  read -ra fields <<<"${stat##*) }"
  [[ ${fields[0]} != Z ]] && echo "${fields[19]}"
}
track() {
  XVFB_PIDS+=("$1")
  XVFB_STARTS[$1]=$(start_time "$1") || true
}
# Whether PID is still the process tracked under that id.
still_running() { [[ -n ${XVFB_STARTS[$1]:-} && $(start_time "$1") == "${XVFB_STARTS[$1]}" ]]; }
untrack() {
  local pid kept=()
  for pid in "${XVFB_PIDS[@]}"; do [[ $pid == "$1" ]] || kept+=("$pid"); done
  XVFB_PIDS=("${kept[@]}")
}
at_cleanup() { XVFB_CLEANUPS+=("$(printf '%q ' "$@")"); }

# Ends tracked PIDs: TERM, up to 5 s' grace, then KILL, each only while it is still the
# process tracked under its id; reaps those that are our children.
xvfb_end_processes() {
  local pid i alive
  for pid in "$@"; do
    if still_running "$pid"; then kill "$pid" 2>/dev/null || true; fi
  done
  for ((i = 0; i < 50; i++)); do
    alive=0
    for pid in "$@"; do
      if still_running "$pid"; then alive=1; fi
    done
    ((alive)) || break
    sleep 0.1
  done
  for pid in "$@"; do
    if still_running "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
  done
  for pid in "$@"; do wait "$pid" 2>/dev/null || true; done
}

xvfb_cleanup() {
  local status=$? command i reversed=()
  trap - EXIT
  set +e
  for command in "${XVFB_CLEANUPS[@]}"; do eval "$command" >/dev/null 2>&1; done
  # The latest first: programs before the server they draw on.
  for ((i = ${#XVFB_PIDS[@]} - 1; i >= 0; i--)); do reversed+=("${XVFB_PIDS[i]}"); done
  ((${#reversed[@]})) && xvfb_end_processes "${reversed[@]}"
  rm -rf "$XVFB_TMP"
  exit "$status"
}
trap xvfb_cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

xvfb_start() {
  local dpi=${1:-96}
  # -displayfd lets the server pick a free display; -noreset keeps it (and xrdb) alive while
  # clients come and go. Its output goes to a file, never to the caller's (a server holding
  # ctest's pipe open stalls the run), and it dies with this shell even if the shell is killed.
  setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 -dpi "$dpi" \
    3>"$XVFB_TMP/display" >"$XVFB_TMP/xvfb.log" 2>&1 </dev/null &
  XVFB_PID=$!
  track "$XVFB_PID"
  local i
  for ((i = 0; i < 200; i++)); do
    [[ -s "$XVFB_TMP/display" ]] && break
    still_running "$XVFB_PID" || break
    sleep 0.05
  done
  [[ -s "$XVFB_TMP/display" ]] || { echo "Xvfb did not start:" >&2; cat "$XVFB_TMP/xvfb.log" >&2; return 1; }
  DISPLAY=":$(head -n1 "$XVFB_TMP/display")"
  export DISPLAY
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
  if [[ "$dpi" != 96 ]]; then echo "Xft.dpi: $dpi" | xrdb -merge; fi
}

xvfb_stop() {
  [[ -n $XVFB_PID ]] || return 0
  untrack "$XVFB_PID"
  xvfb_end_processes "$XVFB_PID"
  XVFB_PID=
}

window_wait() {
  local title=$1 seconds=${2:-10} wid i
  for ((i = 0; i < seconds * 20; i++)); do
    wid=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1) || true
    [[ -n "$wid" ]] && { echo "$wid"; return 0; }
    sleep 0.05
  done
  echo "no window titled '$title' appeared" >&2
  return 1
}

window_shot() { xwd -silent -id "$1" | /usr/bin/convert xwd:- "png:$2"; }
window_ppm() { xwd -silent -id "$1" | /usr/bin/convert xwd:- "ppm:$2"; }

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

program_start() {
  local title="Quorvel ver1.0" i
  if [[ $1 == --title ]]; then title=$2; shift 2; fi
  "$@" >"$PROGRAM_LOG" 2>&1 </dev/null &
  PROGRAM_PID=$!
  PROGRAM_STATUS=
  track "$PROGRAM_PID"
  WINDOW=
  # By title, not by process: under Wine the window belongs to another process than the one started.
  for ((i = 0; i < 400; i++)); do
    WINDOW=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1) || true
    [[ -n $WINDOW ]] && return 0
    still_running "$PROGRAM_PID" || break
    sleep 0.05
  done
  echo "no window titled '$title' showed; the program said:" >&2
  cat "$PROGRAM_LOG" >&2
  return 1
}

program_wait_exit() {
  local i
  for ((i = 0; i < $1 * 20; i++)); do
    still_running "$PROGRAM_PID" || break
    sleep 0.05
  done
  still_running "$PROGRAM_PID" && return 1
  PROGRAM_STATUS=0
  wait "$PROGRAM_PID" || PROGRAM_STATUS=$?
  untrack "$PROGRAM_PID"
  return 0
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

catch_cores() {
  cd "$XVFB_TMP" || return 1
  ulimit -c unlimited 2>/dev/null || true
}

cores_left() { find "$XVFB_TMP" -maxdepth 1 -name 'core*'; }

# The runner: tools/xvfb-session.sh run [--dpi N] -- COMMAND...
if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  if [[ ${1:-} != run ]]; then
    echo "usage: $0 run [--dpi N] -- COMMAND..." >&2
    exit 2
  fi
  shift
  dpi=96
  if [[ ${1:-} == --dpi ]]; then dpi=$2; shift 2; fi
  [[ ${1:-} == -- ]] && shift
  (($#)) || { echo "usage: $0 run [--dpi N] -- COMMAND..." >&2; exit 2; }
  xvfb_start "$dpi" || exit 1
  # In the background and waited for, so that a signal to this shell ends the run at once; and
  # ended with this shell even if it is killed.
  setpriv --pdeathsig TERM -- "$@" &
  command_pid=$!
  track "$command_pid"
  status=0
  wait "$command_pid" || status=$?
  untrack "$command_pid"
  exit "$status"
fi
