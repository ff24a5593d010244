#!/usr/bin/env bash
# The start-up display check against the way Qt picks its platform: the session type, the
# platform list in QT_QPA_PLATFORM or -platform, the Wayland plugin's presence (in Qt's plugin
# folder, or through QT_PLUGIN_PATH) and whether each display opens. Where Qt would start, the
# program starts on the platform Qt picks; where it would abort, the program says why in one line
# and exits with status 1, leaving no core dump. The least Qt program, run alike, shows that
# Qt itself starts on that same platform, or aborts (or, where it says so, hangs).
# Usage: display_check.sh PROGRAM PLAIN_QT_WINDOW
set -euo pipefail
program=$(realpath "$1")
plain=$(realpath "$2")
here=$(dirname "$0")
source "$here/../../tools/xvfb-session.sh"
source "$here/compositors.sh"
catch_cores
client_runtime
xvfb_start
x_display=$DISPLAY
weston_start
wayland=$WAYLAND_DISPLAY
unset DISPLAY WAYLAND_DISPLAY
bad_x=":$(free_display_number)"
bad_wayland=wayland-nowhere
# A Wayland socket that takes every connection and never answers.
mute_wayland=wayland-mute
setpriv --pdeathsig TERM -- /usr/bin/python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(8)
held = []
while True:
    held.append(server.accept()[0])' "$XDG_RUNTIME_DIR/$mute_wayland" &
track $!
wayland_socket_wait "$XDG_RUNTIME_DIR/$mute_wayland" $! || { echo "the mute Wayland socket did not open" >&2; exit 1; }
# The framebuffer and DRM cases hold only where the machine has no such device.
no_drm=1 no_fb=1
compgen -G '/dev/dri/card*' >/dev/null && no_drm=0
[[ -e /dev/fb0 || -e /dev/graphics/fb0 ]] && no_fb=0

# Qt's platform plugins but the Wayland ones, to hide them from the program (in a mount
# namespace of its own), and a plugin folder of the kind QT_PLUGIN_PATH names, holding them.
platforms=$(/usr/bin/qtpaths6 --query QT_INSTALL_PLUGINS)/platforms
mkdir -p no-wayland extra/platforms
find "$platforms" -maxdepth 1 -name '*.so' ! -name 'libqwayland*' -exec cp {} no-wayland/ \;
cp "$platforms"/libqwayland-generic.so extra/platforms/
can_hide=0
unshare -m true 2>/dev/null && can_hide=1

# case | environment (ENV=VALUE words; "hide" runs without the Wayland plugins, "no-drm" and
# "no-fb" only where the machine lacks that device) | arguments | expected: "runs PLATFORM" or
# the one line on standard error (a trailing * stands for Qt's own words) | Qt alone, when it
# does not abort: "hangs"
cases=(
  "wayland session, no WAYLAND_DISPLAY, no DISPLAY|XDG_SESSION_TYPE=wayland||quorvel: no Wayland display: WAYLAND_DISPLAY is not set; no display: DISPLAY is not set"
  "wayland session, wrong WAYLAND_DISPLAY, no DISPLAY|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$bad_wayland||quorvel: cannot open Wayland display \"$bad_wayland\"; no display: DISPLAY is not set"
  "wayland session, wrong WAYLAND_DISPLAY, no runtime folder|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$bad_wayland XDG_RUNTIME_DIR=||quorvel: cannot open Wayland display \"$bad_wayland\": XDG_RUNTIME_DIR is not set; no display: DISPLAY is not set"
  "wayland session, wrong WAYLAND_DISPLAY, DISPLAY unserved|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$bad_wayland DISPLAY=$bad_x||quorvel: cannot open Wayland display \"$bad_wayland\"; cannot open display \"$bad_x\""
  "wayland session, wrong WAYLAND_DISPLAY, DISPLAY served|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$bad_wayland DISPLAY=$x_display||runs xcb"
  "wayland session, both served|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$wayland DISPLAY=$x_display||runs wayland"
  "wayland session, no Wayland plugin, no DISPLAY|hide XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$wayland||quorvel: no Qt platform plugin \"wayland\" is installed; no display: DISPLAY is not set"
  "wayland session, no Wayland plugin, DISPLAY served|hide XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$wayland DISPLAY=$x_display||runs xcb"
  "wayland session, Wayland plugin only in QT_PLUGIN_PATH|hide XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$wayland QT_PLUGIN_PATH=$PWD/extra||runs wayland"
  "wayland session, Wayland plugin only in QT_QPA_PLATFORM_PLUGIN_PATH|hide XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$wayland QT_QPA_PLATFORM_PLUGIN_PATH=$PWD/extra/platforms||runs wayland"
  "wayland session, Wayland plugin only in -platformpluginpath|hide XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$wayland|-platformpluginpath $PWD/extra/platforms|runs wayland"
  "x11 session, WAYLAND_DISPLAY served|XDG_SESSION_TYPE=x11 WAYLAND_DISPLAY=$wayland||runs wayland"
  "x11 session, WAYLAND_DISPLAY wrong, DISPLAY unserved|XDG_SESSION_TYPE=x11 WAYLAND_DISPLAY=$bad_wayland DISPLAY=$bad_x||quorvel: cannot open Wayland display \"$bad_wayland\"; cannot open display \"$bad_x\""
  "x11 session, no WAYLAND_DISPLAY|XDG_SESSION_TYPE=x11||quorvel: no display: DISPLAY is not set"
  "no session type, WAYLAND_DISPLAY empty|WAYLAND_DISPLAY= DISPLAY=$bad_x||quorvel: no Wayland display: WAYLAND_DISPLAY is not set; cannot open display \"$bad_x\""
  "GNOME Wayland session|XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME WAYLAND_DISPLAY=$wayland DISPLAY=$x_display||runs wayland"
  "session type in capitals is not Wayland's|XDG_SESSION_TYPE=Wayland DISPLAY=$bad_x||quorvel: cannot open display \"$bad_x\""
  "QT_QPA_PLATFORM=wayland does not fall back|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$bad_wayland DISPLAY=$x_display||quorvel: cannot open Wayland display \"$bad_wayland\""
  "QT_QPA_PLATFORM=wayland, no Wayland plugin|hide QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$wayland DISPLAY=$x_display||quorvel: no Qt platform plugin \"wayland\" is installed"
  "QT_QPA_PLATFORM list falls back in order|QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=$bad_wayland DISPLAY=$x_display||runs xcb"
  "QT_QPA_PLATFORM list, other order|QT_QPA_PLATFORM=xcb;wayland WAYLAND_DISPLAY=$wayland DISPLAY=$bad_x||runs wayland"
  "QT_QPA_PLATFORM names in capitals, with options|QT_QPA_PLATFORM=Wayland-EGL:nothing WAYLAND_DISPLAY=$bad_wayland||quorvel: cannot open Wayland display \"$bad_wayland\""
  "QT_QPA_PLATFORM overrides the session|XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=$wayland||quorvel: no display: DISPLAY is not set"
  "an unknown platform is passed over|QT_QPA_PLATFORM=nothing;xcb DISPLAY=$bad_x||quorvel: no Qt platform plugin \"nothing\" is installed; cannot open display \"$bad_x\""
  "-platform overrides QT_QPA_PLATFORM|QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=$bad_wayland DISPLAY=$x_display|-platform wayland|quorvel: cannot open Wayland display \"$bad_wayland\""
  "--platform, the last one counts|WAYLAND_DISPLAY=$wayland|--platform xcb --platform wayland|runs wayland"
  "a platform with no display|QT_QPA_PLATFORM=offscreen||runs offscreen"
  "the minimal platform|QT_QPA_PLATFORM=minimal||runs minimal"
  "DISPLAY names a screen the server lacks|DISPLAY=$x_display.1||quorvel: display \"$x_display.1\" has no screen 1"
  "-display names a screen the server lacks|DISPLAY=$x_display|-display $x_display.2|quorvel: display \"$x_display.2\" has no screen 2"
  "DISPLAY names the server's screen 0|DISPLAY=$x_display.0||runs xcb"
  "a screen the server lacks, the list goes on|QT_QPA_PLATFORM=xcb;wayland DISPLAY=$x_display.1 WAYLAND_DISPLAY=$wayland||runs wayland"
  "a Wayland compositor that never answers|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$mute_wayland||quorvel: Wayland display \"$mute_wayland\" does not answer|hangs"
  "a compositor that never answers holds Qt: no fallback|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$mute_wayland DISPLAY=$x_display||quorvel: Wayland display \"$mute_wayland\" does not answer|hangs"
  "eglfs without a DRM device|no-drm QT_QPA_PLATFORM=eglfs||quorvel: no DRM device for Qt platform \"eglfs\" (/dev/dri/card*)"
  "eglfs on X through its X11 integration|QT_QPA_PLATFORM=eglfs QT_QPA_EGLFS_INTEGRATION=eglfs_x11 DISPLAY=$x_display||runs eglfs"
  "linuxfb without a framebuffer|no-fb QT_QPA_PLATFORM=linuxfb||quorvel: no framebuffer device for Qt platform \"linuxfb\" (/dev/fb0)"
  "linuxfb asked for a device that is not there|QT_QPA_PLATFORM=linuxfb:fb=/dev/fb-nowhere||quorvel: cannot open framebuffer device /dev/fb-nowhere for Qt platform \"linuxfb\": No such file or directory"
  "linuxfb on DRM without a DRM device|no-drm QT_QPA_PLATFORM=linuxfb QT_QPA_FB_DRM=1||quorvel: no DRM device for Qt platform \"linuxfb\" (/dev/dri/card*)"
  "linuxfb on a device that is no framebuffer|QT_QPA_PLATFORM=linuxfb:fb=/dev/null||quorvel: cannot start on Qt platform \"linuxfb\": *"
  "minimalegl, told only once Qt gives up|QT_QPA_PLATFORM=minimalegl||quorvel: cannot start on Qt platform \"minimalegl\": *"
)

# Runs PROGRAM under the case's environment until Qt says which plugin it loaded, or it ends
# (with "to-end", until it ends, for 5 s at most): its standard error in err.txt, its exit
# status (143 once stopped) in status.
start() {
  rm -f err.txt out.txt
  "${runner[@]}" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM \
    QT_LOGGING_RULES=qt.qpa.plugin=true "${words[@]}" "$1" "${args[@]}" >out.txt 2>err.txt </dev/null &
  local pid=$! i
  track "$pid"
  for ((i = 0; i < 100; i++)); do
    [[ ${2:-} != to-end ]] && grep -q 'Successfully loaded Qt platform plugin' err.txt 2>/dev/null && break
    still_running "$pid" || break
    sleep 0.05
  done
  if still_running "$pid"; then kill "$pid" 2>/dev/null || true; fi
  status=0
  wait "$pid" || status=$?
  untrack "$pid"
}

failures=0
ran=0
for row in "${cases[@]}"; do
  IFS='|' read -r name environment arguments expected qt_alone <<<"$row"
  read -ra words <<<"$environment"
  runner=()
  if [[ ${words[0]} == no-drm || ${words[0]} == no-fb ]]; then
    if { [[ ${words[0]} == no-drm ]] && ((!no_drm)); } || { [[ ${words[0]} == no-fb ]] && ((!no_fb)); }; then
      echo "skipped (this machine has the device): $name"
      continue
    fi
    words=("${words[@]:1}")
  fi
  if [[ ${words[0]} == hide ]]; then
    words=("${words[@]:1}")
    if ((!can_hide)); then
      echo "skipped (no mount namespace here): $name"
      continue
    fi
    runner=(unshare -m --propagation private sh -c 'mount --bind "$0" "$1" && shift && exec "$@"'
            "$PWD/no-wayland" "$platforms")
  fi
  read -ra args <<<"$arguments"
  ran=$((ran + 1))
  # Qt alone, without core dumps: "runs PLATFORM", or for a refusal how it ends (status 134: it
  # aborts; 143: it was still waiting when stopped).
  if [[ $expected == runs\ * ]]; then
    qt=$(ulimit -c 0; start "$plain"
         grep -o 'Successfully loaded Qt platform plugin "[^"]*"' err.txt | sed 's/.*"\(.*\)"/runs \1/' || echo "status $status")
    qt_expected=$expected
  else
    qt=$(ulimit -c 0; start "$plain" to-end; echo "status $status")
    qt_expected="status 134"
    [[ $qt_alone == hangs ]] && qt_expected="status 143"
  fi
  start "$program"
  if [[ $qt != "$qt_expected" ]]; then
    echo "FAIL: $name: Qt alone: $qt"
    failures=$((failures + 1))
    continue
  fi
  if [[ $expected == runs\ * ]]; then
    want="Successfully loaded Qt platform plugin \"${expected#runs }\""
    got=$(grep -o 'Successfully loaded Qt platform plugin "[^"]*"' err.txt || echo "status $status: $(tail -n 3 err.txt)")
    [[ $got == "$want" ]] || { echo "FAIL: $name: expected to run on ${expected#runs }, got: $got"; failures=$((failures + 1)); continue; }
  else
    got=$(cat err.txt)
    matches=0
    if [[ $expected == *'*' ]]; then
      [[ $got == "${expected%\*}"* && $got != *$'\n'* ]] && matches=1
    else
      [[ $got == "$expected" ]] && matches=1
    fi
    if ((status != 1 || !matches)); then
      echo "FAIL: $name: status $status, standard error:"$'\n'"$got"$'\n'"expected status 1 and: $expected"
      failures=$((failures + 1))
      continue
    fi
  fi
  echo "ok: $name: $expected"
done
cores=$(cores_left)
[[ -z $cores ]] || { echo "FAIL: core dumps left: $cores"; failures=$((failures + 1)); }
echo "$ran cases, $failures failed"
exit $((failures > 0))
