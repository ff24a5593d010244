# shellcheck shell=bash
# Running Windows programs under Wine, on the X server of tools/xvfb-session.sh (source that
# first). Source it, then:
#   wine_session PREFIX [DPI]  run Wine in a fresh copy of PREFIX (made by prepare_prefix.sh), at
#                              DPI (96), set through the copy's LogPixels; quiet, and never in
#                              HOME. The copy has a wineserver and registry of its own, so
#                              sessions run side by side whatever their dpi; it goes at exit.
#   wine_prefix_remove DIR     end DIR's wineserver and remove DIR, if it is a Wine prefix or empty
#   wine_set_dpi DPI           set LogPixels and restart the wineserver, which reads it at start
#   wine_end                   end the prefix's wineserver and every process of the prefix, and
#                              wait for them: registry changes are on disk afterwards
#   wine_left                  print the processes of the prefix still running, one "PID ARGS" a line
#   strip_cr                   filter: Wine's console output ends its lines with CR LF
# Then start programs with `program_start wine PROGRAM.exe`. At exit the wineserver is ended
# (wineserver -k, then -w) before the X server goes, however the script ends, and then the copy
# is removed.
#
# Run as a command, it serves programs that are not shell scripts:
#   tests/win32/wine_session.sh run PREFIX [--dpi N] [--no-display] -- COMMAND...
# starts an Xvfb (none with --no-display: DISPLAY is unset), the Wine session in a copy of
# PREFIX at N dpi, runs COMMAND with that environment, ends both, and exits with COMMAND's status.

WINE_PREFIX_DIR=

wine_session() {
  local base copy
  base=$(cd "$1" && pwd) || return 1
  [[ -f $base/system.reg ]] || { echo "wine_session: $1 is no Wine prefix" >&2; return 1; }
  # Beside the prepared prefix, on the same file system: a copy takes a fraction of a second.
  copy=$(mktemp -d "$base.session.XXXXXX") || return 1
  at_cleanup wine_prefix_remove "$copy"
  cp -a --reflink=auto "$base/." "$copy" || { echo "wine_session: could not copy $1" >&2; return 1; }
  WINE_PREFIX_DIR=$copy
  export WINEPREFIX=$WINE_PREFIX_DIR
  export WINEDEBUG=-all
  # No Mono or Gecko installer, no menu entries and file associations written into HOME.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export HOME=$XVFB_TMP/home
  mkdir -p "$HOME"
  # Wine 10 says on stderr that it has no runtime folder where none is set (a shell that no
  # login started, a chroot): the session gives it one of its own, as a login would.
  if [[ -z ${XDG_RUNTIME_DIR:-} || ! -d $XDG_RUNTIME_DIR ]]; then
    export XDG_RUNTIME_DIR=$XVFB_TMP/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  fi
  unset WINEARCH WINELOADER WINESERVER WINEDLLPATH
  local dpi=${2:-96}
  [[ $(wine_logpixels) == "$dpi" ]] || wine_set_dpi "$dpi"
}

# The prefix's LogPixels as the registry file holds it (current while no server runs).
wine_logpixels() {
  local hex
  hex=$(awk '/^\[/ { desktop = ($0 ~ /^\[Control Panel\\\\Desktop\]/) }
             desktop && /^"LogPixels"=dword:/ { sub(/.*dword:/, ""); print; exit }' \
    "$WINE_PREFIX_DIR/user.reg")
  [[ -n $hex ]] && echo $((16#$hex))
}

wine_set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 || {
    echo "wine_set_dpi: could not set LogPixels to $1" >&2
    return 1
  }
  wine_end
}

# Processes of this prefix: Wine's binaries running with its WINEPREFIX (not this shell).
wine_left() {
  local link pid
  [[ -n $WINE_PREFIX_DIR ]] || return 0
  while read -r link; do
    pid=${link#/proc/}
    pid=${pid%/exe}
    grep -qzx "WINEPREFIX=$WINE_PREFIX_DIR" "/proc/$pid/environ" 2>/dev/null || continue
    echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
  done < <(find /proc -mindepth 2 -maxdepth 2 -name exe -lname '*/wine*' 2>/dev/null)
}

wine_end() {
  [[ -n $WINE_PREFIX_DIR ]] || return 0
  WINEPREFIX=$WINE_PREFIX_DIR timeout 20 wineserver -k >/dev/null 2>&1 || true
  WINEPREFIX=$WINE_PREFIX_DIR timeout 20 wineserver -w >/dev/null 2>&1 || true
  # A process that outlived its server (a stuck one) is ended by its id.
  local pid rest i
  for ((i = 0; i < 20; i++)); do
    [[ -z $(wine_left) ]] && return 0
    sleep 0.1
  done
  while read -r pid rest; do kill -KILL "$pid" 2>/dev/null || true; done < <(wine_left)
  return 0
}

# Ends DIR's wineserver and every process of DIR, then removes DIR: only ever a Wine prefix (or
# an empty folder), whatever the argument says.
wine_prefix_remove() {
  local dir=$1
  [[ -e $dir ]] || return 0
  if [[ -n $(ls -A "$dir") && ! -f $dir/system.reg ]]; then
    echo "wine_prefix_remove: $dir exists and is no Wine prefix; not touching it" >&2
    return 1
  fi
  (WINE_PREFIX_DIR=$(cd "$dir" && pwd) && wine_end)
  rm -rf "$dir"
}

strip_cr() { tr -d '\r'; }

# The runner: tests/win32/wine_session.sh run PREFIX [--dpi N] [--no-display] -- COMMAND...
if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  usage() { echo "usage: $0 run PREFIX [--dpi N] [--no-display] -- COMMAND..." >&2; exit 2; }
  [[ ${1:-} == run && $# -ge 2 ]] || usage
  run_prefix=$2
  shift 2
  run_dpi=96 run_display=1
  while (($#)) && [[ $1 != -- ]]; do
    case $1 in
      --dpi) run_dpi=$2; shift 2 ;;
      --no-display) run_display=0; shift ;;
      *) usage ;;
    esac
  done
  [[ ${1:-} == -- ]] && shift
  (($#)) || usage
  # shellcheck source=../../tools/xvfb-session.sh
  source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb-session.sh"
  if ((run_display)); then
    xvfb_start || exit 1
  else
    unset DISPLAY WAYLAND_DISPLAY
  fi
  wine_session "$run_prefix" "$run_dpi" || exit 1
  # In the background and waited for, so that a signal to this shell ends the run at once.
  setpriv --pdeathsig TERM -- "$@" &
  run_pid=$!
  track "$run_pid"
  run_status=0
  wait "$run_pid" || run_status=$?
  untrack "$run_pid"
  exit "$run_status"
fi
