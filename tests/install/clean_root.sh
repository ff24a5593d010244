# shellcheck shell=bash
# A clean Debian root (mmdebstrap, minbase) of a given release, made from this machine's own apt
# sources and kept in a cache folder as a tarball named by a digest of what went into it, so
# that a second run costs little. For a release other than this machine's, the sources are
# this machine's Debian ones with the release's suites renamed (bookworm, bookworm-updates and
# bookworm-security become trixie, trixie-updates and trixie-security); sources that name no
# suite of this machine's release (another project's archive) are left out. Source it, then:
#   clean_root_tarball CODENAME CACHE_DIR WORK_DIR LOG
#                      print the tarball's path, making it first unless the cache has it
#                      (mmdebstrap's output goes to LOG; a line on stderr says which it was);
#                      tests of one release that run at once take turns here, and the second
#                      finds the first one's tarball
#   remove_root DIR    remove a root copy, only with nothing mounted inside it, never
#                      following a mount into the host

# The files of this machine's apt sources.
host_apt_sources() {
  local f
  if [[ -f /etc/apt/sources.list ]] && grep -q '^[[:space:]]*deb' /etc/apt/sources.list; then
    echo /etc/apt/sources.list
  fi
  for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [[ -f $f ]] && echo "$f"
  done
  return 0
}

# Writes CODENAME's sources, renamed from this machine's, into DIR; prints their paths.
renamed_apt_sources() {
  local codename=$1 dir=$2 host f out
  host=$(. /etc/os-release && echo "$VERSION_CODENAME")
  mkdir -p "$dir"
  rm -f "$dir"/*
  # A suite is a whole word: "bookworm" or "bookworm-SOMETHING", never part of another name.
  local suite="(^|[[:space:]])$host(-[a-z]+)?([[:space:]]|\$)"
  while read -r f; do
    grep -Eq "^[^#]*$suite" "$f" || continue
    out=$dir/$(basename "$f")
    # One-line sources of another suite go; twice, as one match can use up the space that
    # the next one starts with.
    sed -E "/^[[:space:]]*deb/{/$suite/!d}; s/$suite/\\1$codename\\2\\3/g; s/$suite/\\1$codename\\2\\3/g" "$f" >"$out"
    echo "$out"
  done < <(host_apt_sources)
}

clean_root_tarball() {
  local lock status=0
  mkdir -p "$2"
  exec {lock}>>"$2/root-$1.lock"
  flock "$lock"
  clean_root_tarball_unlocked "$@" || status=$?
  exec {lock}>&-
  return "$status"
}

clean_root_tarball_unlocked() {
  local codename=$1 cache=$2 work=$3 log=$4 host sources=() aptopts=() option value key pristine started
  host=$(. /etc/os-release && echo "$VERSION_CODENAME")
  if [[ $codename == "$host" ]]; then
    mapfile -t sources < <(host_apt_sources)
  else
    mapfile -t sources < <(renamed_apt_sources "$codename" "$cache/sources-$codename")
  fi
  if ((${#sources[@]} == 0)); then
    echo "clean root: no apt sources for $codename on this machine" >&2
    return 1
  fi
  # The few settings of this machine's apt that decide whether the archive can be reached at all.
  for option in Acquire::http::Proxy Acquire::https::Proxy Acquire::Check-Valid-Until; do
    value=
    eval "$(apt-config shell value "$option")"
    [[ -n $value ]] && aptopts+=("--aptopt=$option \"$value\"")
  done
  key=$({
    echo "$codename minbase lists-kept"
    mmdebstrap --version
    printf '%s\n' "${aptopts[@]}"
    cat "${sources[@]}"
  } | sha256sum | cut -c1-16)
  pristine=$cache/root-$codename-$key.tar
  if [[ -f $pristine ]]; then
    echo "clean root: cached ($(basename "$pristine"))" >&2
  else
    started=$(seconds)
    mkdir -p "$cache" "$work"
    find "$cache" -maxdepth 1 -name "root-$codename-*.tar*" -delete
    if ! env TMPDIR="$work" mmdebstrap --quiet --variant=minbase --skip=cleanup/apt/lists \
      --format=tar "${aptopts[@]}" "$codename" "$pristine.part" "${sources[@]}" >>"$log" 2>&1; then
      echo "clean root: mmdebstrap failed:" >&2
      tail -n 30 "$log" >&2
      return 1
    fi
    mv "$pristine.part" "$pristine"
    echo "clean root: $codename made from ${sources[*]} in $(($(seconds) - started)) s" >&2
  fi
  echo "$pristine"
}

remove_root() {
  [[ -e $1 ]] || return 0
  if grep -qF " $(realpath "$1")/" /proc/self/mountinfo; then
    echo "clean root: something is still mounted under $1; left in place" >&2
    return 1
  fi
  rm -rf --one-file-system "$1"
}

seconds() { date +%s; }

# step WHAT COMMAND...: runs a step of a test in a root, its output added to $log, which is
# shown (its end) only when the step fails; says how long it took, under the test's $step_name.
step() {
  local what=$1 started
  shift
  started=$(seconds)
  if ! "$@" >>"$log" 2>&1; then
    echo "$step_name: $what failed; the log's end ($log):"
    tail -n 40 "$log"
    exit 1
  fi
  echo "$step_name: $what in $(($(seconds) - started)) s"
}
