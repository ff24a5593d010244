#!/usr/bin/env bash
# Two builds of the commit at HEAD, from two clones in folders of different names and depths,
# one after the other, with different umask, time zone and locale, must give byte-identical
# artefacts. Each build makes only what the artefacts need, on all cores. On a difference,
# what_differs.py says where.
# Usage: build_twice.sh SOURCE_DIR WORK_DIR. Exit 77: skipped (the sources are no git checkout).
set -euo pipefail
source_dir=$1 work=$2
here=$(dirname "$(realpath "$0")")
jobs=$(nproc 2>/dev/null || echo 2)

if ! commit=$(git -C "$source_dir" rev-parse --verify --quiet HEAD); then
  echo "reproducible builds: skipped, $source_dir is no git checkout"
  exit 77
fi

# The artefacts compared: a name, and the path in a build's folder (a pattern is allowed). A new
# artefact joins here with its build step in build_one.
artefacts=(
  "debian-package build/package/quorvel_*.deb"
  "windows-exe build-windows/quorvel.exe"
  "windows-zip build-windows/quorvel-*-windows-x64.zip"
  "web-zip build-web/quorvel-*-web.zip"
)

build_one() {  # build_one FOLDER UMASK TZ LOCALE
  local dir=$1 started=$SECONDS
  rm -rf "$dir"
  mkdir -p "$dir"
  git clone --quiet --no-checkout "$source_dir" "$dir/src"
  git -C "$dir/src" checkout --quiet "$commit"
  if ! (
    umask "$2"
    export TZ=$3 LC_ALL=$4
    unset SOURCE_DATE_EPOCH
    set -x
    cmake -S "$dir/src" -B "$dir/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
    cmake --build "$dir/build" --parallel "$jobs" --target quorvel_package_contents
    cpack --config "$dir/build/CPackConfig.cmake" -B "$dir/build/package"
    cmake -S "$dir/src" -B "$dir/build-windows" -DCMAKE_TOOLCHAIN_FILE="$dir/src/cmake/mingw-w64-x86_64.cmake" \
      -DQUORVEL_HOST_EXPORTS="$dir/build/quorvel-host-exports.cmake"
    cmake --build "$dir/build-windows" --parallel "$jobs" --target windows_zip
    # The web site's archive holds every file of the site, the single-file page among them.
    NODE_PATH=/usr/share/nodejs emcmake cmake -S "$dir/src" -B "$dir/build-web" -DCMAKE_BUILD_TYPE=Release
    NODE_PATH=/usr/share/nodejs cmake --build "$dir/build-web" --parallel "$jobs" --target web_zip
  ) >"$dir.log" 2>&1; then
    echo "the build in $dir failed:"
    tail -n 40 "$dir.log"
    exit 1
  fi
  echo "built $commit in $dir in $((SECONDS - started)) s (umask $2, TZ $3, LC_ALL $4)"
}

mkdir -p "$work"
first=$work/one
second=$work/the-second-build/of-the-same-commit
build_one "$first" 022 UTC C.UTF-8
build_one "$second" 002 Pacific/Kiritimati C

status=0
for artefact in "${artefacts[@]}"; do
  read -r name pattern <<<"$artefact"
  one=$(compgen -G "$first/$pattern" | head -n1) || true
  two=$(compgen -G "$second/$pattern" | head -n1) || true
  if [[ -z $one || -z $two ]]; then
    echo "$name: missing (${one:-not in the first build} / ${two:-not in the second build})"
    status=1
    continue
  fi
  sum_one=$(sha256sum <"$one" | cut -d' ' -f1)
  sum_two=$(sha256sum <"$two" | cut -d' ' -f1)
  if [[ $sum_one == "$sum_two" ]]; then
    echo "$name $(basename "$one"): identical, sha256 $sum_one"
  else
    echo "$name $(basename "$one"): DIFFERENT, sha256 $sum_one against $sum_two"
    /usr/bin/python3 "$here/what_differs.py" "$one" "$two" | head -n 40 || true
    status=1
  fi
done
# The clones are big and cheap to make again; their logs stay for a look.
if ((status == 0)); then rm -rf "$first" "$work/the-second-build"; fi
exit "$status"
