#!/usr/bin/env bash
# The package as a user meets it, on one Debian release. A clean root of that release
# (mmdebstrap, minbase) is made from this machine's own apt sources, with the suites of this
# machine's release renamed to it, and kept in CACHE_DIR as a tarball named by the release and a
# digest of those sources, with apt's downloaded packages beside it, so that a second run costs
# little. Into a fresh copy of it the package is installed with apt, recommends on and then off;
# the program is started there as a plain user on a private Xvfb, and its window is checked: the
# heading lavender, every number and "free" inside its square, CLEARANCE pixels clear of its
# sunken edge, nothing on stderr. Then the package is purged, and the file lists before and after
# show that nothing of it is left.
# Recommends: with them on, each one comes, unless the release has no version that meets it
# (said, not a fault); with them off, none comes. Without the recommended fonts the numbers must
# fit too: the program narrows a font that is too wide for its label.
# Usage: install_test.sh RELEASE:NUMBER PACKAGE.deb CLEARANCE CACHE_DIR WORK_DIR SHOTS_DIR
# (a codename and its Debian version: bookworm:12, trixie:13). Exit 77: skipped (not root, or
# a release older than the one the package was built on, whose libraries it cannot have).
set -euo pipefail
release=${1%%:*} release_number=${1##*:}
deb=$(realpath "$2")
clearance=$3 cache=$4 work=$5 shots=$6
here=$(dirname "$(realpath "$0")")

if ((EUID != 0)); then
  echo "install test: skipped, it needs root (mmdebstrap, chroot, mounts)"
  exit 77
fi
host_number=$(. /etc/os-release && echo "${VERSION_ID%%.*}")
if [[ $host_number =~ ^[0-9]+$ ]] && ((release_number < host_number)); then
  echo "install test: skipped, a package built on Debian $host_number needs its libraries, which Debian $release_number lacks"
  exit 77
fi

# shellcheck source=../../tools/xvfb-session.sh
source "$here/../../tools/xvfb-session.sh"
# The window's title, layout and looks from its design table (tests/support/layout.py).
eval "$(/usr/bin/python3 "$here/../support/layout.py" shell)"

mkdir -p "$cache" "$work" "$shots"
log=$work/log
: >"$log"
seconds() { date +%s%N; }
elapsed() { local ms=$((($(date +%s%N) - $1) / 1000000)); printf '%d.%d s' $((ms / 1000)) $((ms % 1000 / 100)); }
fail() { echo "FAIL: $*"; exit 1; }
# A command whose output goes to the log, shown only when it fails.
logged() {
  if ! "$@" >>"$log" 2>&1; then
    echo "failed: $*"
    tail -n 30 "$log"
    exit 1
  fi
}

# --- The pristine root, from this machine's sources ---------------------------------------
# shellcheck source=clean_root.sh
source "$here/clean_root.sh"
pristine=$(clean_root_tarball "$release" "$cache" "$work" "$log") || fail "no clean root"
# Each release keeps its downloads apart: apt locks its archive folder while it installs.
archives=$cache/archives-$release
mkdir -p "$archives/partial"

# --- One try: a fresh copy, the package installed, the program run, the package purged ------
xvfb_start
at_cleanup remove_root "$work/root"
uid=4711

in_root() { "$here/enter_root.sh" "$archives" "$root" -- "$@"; }
# shellcheck disable=SC2317  # called through logged
apt_in_root() {
  in_root /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
    LANG=C.UTF-8 apt-get -q -y -o APT::Sandbox::User=root -o Dpkg::Options::=--force-unsafe-io "$@"
}
# Every path of the root, but the kernel's, the temporary and apt's and dpkg's bookkeeping.
file_list() {
  (cd "$root" && find . \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./run -o -path ./tmp \
    -o -path ./var/cache -o -path ./var/lib/apt -o -path ./var/log \) -prune -o -print) |
    sed 's|^\.||' | LC_ALL=C sort
}
# shellcheck disable=SC2016  # the format is dpkg-query's, not the shell's
installed() { in_root dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null | grep -q '^ii'; }

# The version of a package the root has installed, and the one its apt would install.
# shellcheck disable=SC2016
installed_version() {
  in_root dpkg-query -W -f='${db:Status-Abbrev} ${Version}' "$1" 2>/dev/null | awk '$1 == "ii" { print $2 }'
}
candidate_version() {
  in_root apt-cache policy "$1" | awk '$1 == "Candidate:" && $2 != "(none)" { print $2 }'
}
# Whether VERSION (none: no) meets the relation OP WANTED (none: any version does).
meets() { [[ -n $1 ]] && { [[ -z $2 ]] || dpkg --compare-versions "$1" "$2" "$3"; }; }

# The package's recommends, one group of alternatives a line ("a (<< 1:2) | b").
mapfile -t recommended < <(dpkg-deb --field "$deb" Recommends | tr ',' '\n' | sed 's/^ *//; s/ *$//' | grep .)
((${#recommended[@]})) || fail "the package recommends nothing"
# The desktop font is recommended so that apt keeps it; the system's fontconfig depends on it
# by itself, so it is there with recommends off too.
desktop_font=fonts-dejavu-core

# With recommends on, every group came, but one that the release cannot meet: no version it
# has of any alternative satisfies it (said, and left out). With recommends off, none came.
judge_recommends() {  # judge_recommends on|off
  local mode=$1 group alternatives alternative name op wanted met meetable came=() unmet=()
  for group in "${recommended[@]}"; do
    met='' meetable=''
    IFS='|' read -ra alternatives <<<"$group"
    for alternative in "${alternatives[@]}"; do
      [[ $alternative =~ ^[[:space:]]*([^[:space:](]+)[[:space:]]*(\(([<>=]+)[[:space:]]*([^)[:space:]]+)\))? ]] ||
        fail "cannot read the recommend '$alternative'"
      name=${BASH_REMATCH[1]} op=${BASH_REMATCH[3]} wanted=${BASH_REMATCH[4]}
      if [[ $mode == off ]]; then
        [[ $name == "$desktop_font" ]] || ! installed "$name" || fail "recommends off: $name came all the same"
        continue
      fi
      if [[ -z $met ]] && meets "$(installed_version "$name")" "$op" "$wanted"; then
        met="$name $(installed_version "$name")"
      fi
      if meets "$(candidate_version "$name")" "$op" "$wanted"; then meetable=1; fi
    done
    [[ $mode == on ]] || continue
    if [[ -n $met ]]; then
      came+=("$met")
    elif [[ -n $meetable ]]; then
      fail "recommends on: $group did not come, though $release has a version that meets it"
    else
      unmet+=("$group")
    fi
  done
  if [[ $mode == on ]]; then
    echo "recommends on: came $(printf '%s, ' "${came[@]}" | sed 's/, $//')"
    ((${#unmet[@]} == 0)) ||
      echo "recommends on: $release cannot meet $(printf '%s; ' "${unmet[@]}" | sed 's/; $//'): left out"
  fi
}

try_install() {  # try_install on|off
  local mode=$1 started shot stderr pid i colour
  root=$work/root
  started=$(seconds)
  remove_root "$root"
  mkdir -p "$root"
  tar -C "$root" -xf "$pristine"
  cp "$deb" "$root/tmp/"
  logged in_root useradd --create-home --uid "$uid" --user-group player
  install -d -m 700 -o "$uid" -g "$uid" "$root/run/user/$uid"

  logged apt_in_root update
  local recommends=(-o APT::Install-Recommends=true)
  [[ $mode == off ]] && recommends=(--no-install-recommends)
  logged apt_in_root install "${recommends[@]}" "/tmp/$(basename "$deb")"
  installed quorvel || fail "recommends $mode: quorvel is not installed"
  judge_recommends "$mode"
  installed "$desktop_font" || fail "recommends $mode: $desktop_font, the desktop font, is missing"
  echo "recommends $mode: installed in $(elapsed "$started")"

  # The program as a player starts it: a plain user's session on the display.
  stderr=$work/stderr-$mode
  "$here/enter_root.sh" "$archives" "$root" --userspec="$uid:$uid" -- /usr/bin/env -i \
    DISPLAY="$DISPLAY" HOME=/home/player USER=player LOGNAME=player LANG=C.UTF-8 \
    XDG_RUNTIME_DIR=/run/user/$uid PATH=/usr/local/bin:/usr/bin:/bin:/usr/games \
    quorvel >/dev/null 2>"$stderr" </dev/null &
  pid=$!
  track "$pid"
  local window
  window=$(window_wait "$window_title" 20) || { cat "$stderr"; fail "recommends $mode: no window"; }
  shot=$work/shot-$mode
  for ((i = 0; i < 100; i++)); do  # until the first frame is drawn
    window_shot "$window" "$shot.png"
    colour=$(pixel "$shot.png" $((heading_left + 2)) $((heading_top + 2)))
    [[ $colour == "$colour_fresh" ]] && break
    sleep 0.05
  done
  window_ppm "$window" "$shot.ppm"
  cp "$shot.png" "$shots/recommends-$mode.png"
  local faults=0
  if kill "$pid" 2>/dev/null; then
    wait "$pid" 2>/dev/null || true
  else
    echo "recommends $mode: the program ended by itself"
    faults=1
  fi
  untrack "$pid"

  /usr/bin/python3 "$here/check_card_shot.py" "$shot.ppm" "$clearance" || faults=1
  if [[ -s $stderr ]]; then
    echo "recommends $mode: the program wrote to stderr:"
    cat "$stderr"
    faults=1
  fi
  echo "recommends $mode: screenshot in $shots/recommends-$mode.png"

  # Purged, nothing of the package stays.
  local before=$work/files-installed after=$work/files-purged owned=$work/files-owned
  file_list >"$before"
  in_root dpkg-query -L quorvel | LC_ALL=C sort >"$owned"
  logged apt_in_root purge quorvel
  file_list >"$after"
  if in_root dpkg-query -W quorvel >/dev/null 2>&1; then
    echo "recommends $mode: dpkg still knows quorvel after the purge"
    faults=1
  fi
  # Left: a file of the package's own list still there (its folders may stay for others).
  # Gone besides the package's: only caches that triggers made for it, owned by no package.
  local path left=() gone_other=() regenerated=() named
  while read -r path; do
    [[ -d $root$path ]] || left+=("$path")
  done < <(LC_ALL=C comm -12 "$owned" "$after")
  while read -r path; do
    [[ $path == /var/lib/dpkg/info/quorvel.* ]] && continue
    if in_root dpkg-query -S "$path" >/dev/null 2>&1; then gone_other+=("$path"); else regenerated+=("$path"); fi
  done < <(LC_ALL=C comm -23 "$before" "$after" | LC_ALL=C comm -23 - "$owned")
  named=$(grep -i quorvel "$after" || true)
  if ((${#left[@]})); then echo "recommends $mode: left after the purge:"; printf '  %s\n' "${left[@]}"; faults=1; fi
  if ((${#gone_other[@]})); then echo "recommends $mode: the purge removed other packages' files:"; printf '  %s\n' "${gone_other[@]}"; faults=1; fi
  [[ -z $named ]] || { echo "recommends $mode: paths named after the program remain:"; echo "$named"; faults=1; }
  echo "recommends $mode: purged; ${#left[@]} of the package's $(wc -l <"$owned") paths left;" \
    "$(LC_ALL=C comm -23 "$before" "$after" | wc -l) paths gone in all${regenerated[*]:+, among them the trigger-made ${regenerated[*]}};" \
    "$(LC_ALL=C comm -13 "$before" "$after" | wc -l) new"
  echo "recommends $mode: done in $(elapsed "$started")"
  remove_root "$root"
  if ((faults)); then status=1; fi
}

# Called plainly, not in a condition, so that set -e stops at a failing step inside.
status=0
try_install on
try_install off
exit "$status"
