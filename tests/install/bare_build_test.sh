#!/usr/bin/env bash
# The plain build on a system with no more than it needs: a clean Debian 12 root (minbase, from
# this machine's apt sources: clean_root.sh, cached in CACHE_DIR with apt's downloads beside it),
# the packages below installed there with apt and nothing else, a copy of this source tree as
# it is (the files git tracks or would track, changes included), and there
#   cmake -S quorvel -B b && cmake --build b
# The configure must pass and name the tests it leaves out in one message; the build must give
# b/quorvel, which must answer --version and --help before it looks for any display.
# Usage: bare_build_test.sh SOURCE_DIR CACHE_DIR WORK_DIR. Exit 77: skipped (not root, or the
# sources are no git checkout).
set -euo pipefail
source_dir=$(realpath "$1") cache=$2 work=$3
here=$(dirname "$(realpath "$0")")
codename=bookworm

# What a plain build needs: the compiler, CMake, Qt's development files, pkg-config, and the
# headers of the display check (libxcb, libwayland-client). And make, which CMake's default
# generator runs: cmake recommends it, so apt brings it unless told to leave recommends out,
# as it is here, so that nothing else comes in with them.
packages=(g++ cmake qt6-base-dev pkgconf libxcb1-dev libwayland-dev make)

if ((EUID != 0)); then
  echo "bare build: skipped, it needs root (mmdebstrap, chroot, mounts)"
  exit 77
fi
if ! git -C "$source_dir" rev-parse --verify --quiet HEAD >/dev/null; then
  echo "bare build: skipped, $source_dir is no git checkout"
  exit 77
fi

# shellcheck source=clean_root.sh
source "$here/clean_root.sh"
# apt locks its archive folder while it installs: this test keeps its downloads apart from the
# install tests', which may run at the same time.
archives=$cache/archives-bare-$codename
root=$work/root
mkdir -p "$archives/partial" "$work"
log=$work/log
: >"$log"
trap 'remove_root "$root" || true' EXIT
jobs=$(nproc 2>/dev/null || echo 2)
((jobs <= 8)) || jobs=8
fail() { echo "FAIL: $*"; exit 1; }
step_name="bare build"
in_root() {
  "$here/enter_root.sh" "$archives" "$root" -- /usr/bin/env -i \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive bash -c "cd /src && $1"
}
apt_in_root() {
  in_root "apt-get -q -y -o APT::Sandbox::User=root -o Dpkg::Options::=--force-unsafe-io $*"
}

started=$(seconds)
pristine=$(clean_root_tarball "$codename" "$cache" "$work" "$log") || fail "no clean root"
remove_root "$root"
mkdir -p "$root/src/quorvel"
tar -C "$root" -xf "$pristine"
echo "bare build: a clean $codename root in $(($(seconds) - started)) s"

step "apt-get update" apt_in_root update
step "apt-get install ${packages[*]}" apt_in_root install --no-install-recommends "${packages[@]}"

# The work tree as it is, without build folders or anything else git ignores.
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [[ -e $f || -L $f ]] && printf '%s\0' "$f"; done |
  tar --null -T - -cf -) | tar -C "$root/src/quorvel" -xf -
echo "bare build: $(git -C "$source_dir" log -1 --format='%h %s' | cut -c1-72)"

# What the configure says beyond its progress goes to stderr: the one message on what is missing.
configured=$(seconds)
if ! in_root "cmake -S quorvel -B b" >"$work/configure.out" 2>"$work/configure.err"; then
  tail -n 20 "$work/configure.out"
  cat "$work/configure.err"
  fail "cmake -S quorvel -B b failed"
fi
echo "bare build: cmake -S quorvel -B b in $(($(seconds) - configured)) s; it said:"
sed 's/^/  | /' "$work/configure.err"
reports=$(grep -c '^-- Tests left out' "$work/configure.err" || true)
((reports == 1)) || fail "the configure named the tests it left out $reports times, not once"
grep -q 'GoogleTest' "$work/configure.err" || fail "the configure did not say that GoogleTest is missing"

step "cmake --build b --parallel $jobs" in_root "cmake --build b --parallel $jobs"
[[ -x $root/src/b/quorvel ]] || fail "the build gave no b/quorvel"
version=$(in_root "b/quorvel --version") || fail "b/quorvel --version failed"
echo "bare build: b/quorvel --version: $version"
[[ $version =~ ^quorvel\ [0-9]+\.[0-9]+$ ]] || fail "b/quorvel --version said '$version'"
in_root "b/quorvel --help" >/dev/null || fail "b/quorvel --help failed"
echo "bare build: passed in $(($(seconds) - started)) s"
