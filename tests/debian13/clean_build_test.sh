#!/usr/bin/env bash
# The project as a newcomer on another Debian release meets it: a clean root of that release
# (minbase, from this machine's apt sources with the suites renamed: tests/install/clean_root.sh,
# cached in CACHE_DIR), this source tree's HEAD cloned into it, tools/install-deps run there,
# and then `make test` as the README gives it: the release build linted with that release's
# clang-tidy, the Windows build under its Wine, the web build under its emscripten and
# Chromium, the sanitizer build, every leg configured as on this machine and each leg's tests
# run, but the ones that make a root of their own (label own_root: the package's install
# tests, the bare build, this test), which cannot nest inside a chroot and already run from
# here. apt's downloaded packages are kept in CACHE_DIR too, so that a second run downloads
# nothing; the root itself is made afresh from the tarball each time and removed at the end.
# Usage: clean_build_test.sh CODENAME SOURCE_DIR CACHE_DIR WORK_DIR [JOBS]. Exit 77: skipped
# (not root).
set -euo pipefail
codename=$1 source=$(realpath "$2") cache=$3 work=$4 jobs=${5:-$(nproc)}
here=$(dirname "$(realpath "$0")")
install_tests=$here/../install

if ((EUID != 0)); then
  echo "clean $codename build: skipped, it needs root (mmdebstrap, chroot, mounts)"
  exit 77
fi

# shellcheck source=../install/clean_root.sh
source "$install_tests/clean_root.sh"
archives=$cache/archives-$codename
root=$work/root
mkdir -p "$archives/partial" "$work"
log=$work/log
: >"$log"
trap 'remove_root "$root" || true' EXIT
step_name="clean $codename build"

# As root there, with an environment of its own, as a newcomer's shell in a fresh root has it:
# no display (the tests start their own X servers) and no runtime folder (no login made one).
in_root() {
  "$install_tests/enter_root.sh" "$archives" "$root" -- /usr/bin/env -i \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive bash -c "cd /src/quorvel && $1"
}

pristine=$(clean_root_tarball "$codename" "$cache" "$work" "$log") || exit 1
remove_root "$root"
mkdir -p "$root"
tar -C "$root" -xf "$pristine"
# The archive folder is this machine's (bind-mounted), so apt fetches as root; dpkg need not
# sync each file of a root that is thrown away.
cat >"$root/etc/apt/apt.conf.d/90clean-build-test" <<'CONF'
APT::Sandbox::User "root";
Dpkg::Options { "--force-unsafe-io"; };
CONF
# HEAD, as committed: whatever this tree's owner, root may read it.
git -c safe.directory='*' clone --quiet --no-hardlinks "$source" "$root/src/quorvel"
echo "clean $codename build: $(git -C "$root/src/quorvel" log -1 --format='%h %s' | cut -c1-72)"

step "tools/install-deps" in_root tools/install-deps
started=$(seconds)
status=0
in_root "make test JOBS=$jobs CTEST_FLAGS='-LE own_root'" || status=$?
echo "clean $codename build: make test ($jobs jobs) in $(($(seconds) - started)) s"
exit "$status"
