# The real screen reader on a private desktop, for the Orca test. Source it after
# tools/xvfb-session.sh, then:
#   orca_desktop_start          a scratch HOME, a D-Bus session, the accessibility bus, speech
#                               through espeak-ng into a null sound device, openbox and Orca
#   orca_desktop_start --later  the same without Orca, for a program to start before it
#   orca_start                  start Orca on that desktop and wait until it speaks
#   speech_mark                 remember how much Orca has said so far
#   hear REGEX [SECONDS]        wait (10 s) until Orca says, after the mark, a line matching REGEX;
#                               print that line
#   speech_since_mark           print what Orca has said since the mark
#   orca_key KEY...             press keys as a player does (xdotool, to the focused window)
# Everything started here ends when the script exits, daemons that detach included: each carries
# this run's mark in its environment.

ORCA_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ORCA_LOG=$XVFB_TMP/orca-debug.txt
SPEECH_MARK=0

# Ends, by their ids, the processes that carry this run's mark (and are not this shell): Orca at
# once (so that it cannot start speech anew as the rest goes), then the rest, again until none is left.
orca_end_marked() {
  local pid pids round i alive
  [[ -n ${ORCA_PID:-} ]] && kill -KILL "$ORCA_PID" 2>/dev/null
  for ((round = 0; round < 5; round++)); do
    pids=()
    for pid in /proc/[0-9]*; do
      pid=${pid#/proc/}
      [[ $pid == "$$" || $pid == "$BASHPID" ]] && continue
      grep -qzx "QUORVEL_ORCA_RUN=$XVFB_TMP" "/proc/$pid/environ" 2>/dev/null && pids+=("$pid")
    done
    ((${#pids[@]})) || return 0
    kill "${pids[@]}" 2>/dev/null
    for ((i = 0; i < 30; i++)); do
      alive=0
      for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
      ((alive)) || break
      sleep 0.1
    done
    ((alive)) && kill -KILL "${pids[@]}" 2>/dev/null
  done
  return 0
}

orca_wait_for() {  # orca_wait_for SECONDS WHAT COMMAND...
  local seconds=$1 what=$2 i
  shift 2
  for ((i = 0; i < seconds * 20; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "orca test: timed out waiting for $what" >&2
  return 1
}

orca_window_manager_up() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

orca_desktop_start() {
  export QUORVEL_ORCA_RUN=$XVFB_TMP
  at_cleanup orca_end_marked
  export HOME=$XVFB_TMP/home XDG_RUNTIME_DIR=$XVFB_TMP/run
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  # espeak-ng hangs without a sound device: a null one swallows its samples.
  echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
  unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER QT_ACCESSIBILITY \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON
  export LANG=C.UTF-8 LC_ALL=C.UTF-8

  # Each ends with this shell even if it is killed outright (and orca_end_marked ends the rest).
  local keep=(setpriv --pdeathsig TERM --)
  "${keep[@]}" dbus-daemon --session --nofork --nopidfile --address="unix:path=$XDG_RUNTIME_DIR/bus" \
    >"$XVFB_TMP/dbus.log" 2>&1 </dev/null &
  track $!
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
  orca_wait_for 10 "the D-Bus session" dbus-send --session --dest=org.freedesktop.DBus --print-reply \
    /org/freedesktop/DBus org.freedesktop.DBus.GetId || return 1
  "${keep[@]}" /usr/libexec/at-spi-bus-launcher --launch-immediately >"$XVFB_TMP/atspi.log" 2>&1 </dev/null &
  track $!
  orca_wait_for 10 "the accessibility bus" dbus-send --session --dest=org.a11y.Bus --print-reply \
    /org/a11y/bus org.a11y.Bus.GetAddress || return 1
  # speech-dispatcher's own audio, through ALSA (not PulseAudio, which is absent), to espeak-ng.
  mkdir -p "$XDG_RUNTIME_DIR/speech-dispatcher" "$XVFB_TMP/speechd-log" "$XVFB_TMP/speechd/modules"
  # No other speech-dispatcher is ever spawned (Orca's client spawns one when it loses this one).
  printf '%s\n' 'AudioOutputMethod "alsa"' 'DefaultModule espeak-ng' 'DisableAutoSpawn' \
    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' >"$XVFB_TMP/speechd/speechd.conf"
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
  cp "$XVFB_TMP/speechd/speechd.conf" "$XDG_CONFIG_HOME/speech-dispatcher/"
  : >"$XVFB_TMP/speechd/modules/espeak-ng.conf"
  "${keep[@]}" speech-dispatcher --config-dir "$XVFB_TMP/speechd" --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" --log-dir "$XVFB_TMP/speechd-log" \
    >"$XVFB_TMP/speechd.log" 2>&1 </dev/null &
  track $!
  orca_wait_for 10 "speech-dispatcher" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" || return 1
  # A window manager, so that the window is activated and its button takes the focus.
  "${keep[@]}" openbox --sm-disable >"$XVFB_TMP/openbox.log" 2>&1 </dev/null &
  track $!
  # A window mapped before openbox manages the screen may stay unshown.
  orca_wait_for 10 "openbox" orca_window_manager_up || return 1
  [[ ${1:-} == --later ]] || orca_start
}

orca_start() {
  setpriv --pdeathsig KILL -- /usr/bin/python3 "$ORCA_HERE/orca_launch.py" "$XVFB_TMP/orca-prefs" "$ORCA_LOG" \
    >"$XVFB_TMP/orca.log" 2>&1 </dev/null &
  # Ended by orca_end_marked: Orca lingers for seconds over a polite TERM, and holds nothing.
  ORCA_PID=$!
  hear "Screen reader on" 30 >/dev/null
}

orca_spoken() { grep -a "SPEECH OUTPUT: '" "$ORCA_LOG" 2>/dev/null | sed -E "s/^.*SPEECH OUTPUT: '(.*)'(\[?\{.*\}\]?| .*)?$/\1/"; }
speech_mark() { SPEECH_MARK=$(orca_spoken | wc -l); }
speech_since_mark() { orca_spoken | tail -n +$((SPEECH_MARK + 1)); }

hear() {
  local regex=$1 seconds=${2:-10} i line
  for ((i = 0; i < seconds * 20; i++)); do
    line=$(speech_since_mark | grep -E -m1 -- "$regex") && { echo "$line"; return 0; }
    sleep 0.05
  done
  echo "orca test: Orca did not say /$regex/ within $seconds s; it said:" >&2
  speech_since_mark | sed 's/^/  /' >&2
  return 1
}

orca_key() { xdotool key --delay 30 "$@"; }
