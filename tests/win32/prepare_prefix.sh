#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests start from, from nothing: a fresh prefix (8-10 s),
# Wine's own fonts copied in (Wine does not read them where Debian puts them: Tahoma, and Marlett
# for the caption buttons), Windows' desktop colours and 96 dpi (desktop.reg). The wineserver is
# ended before it returns, so the registry is on disk. Each test runs in a copy of its own
# (wine_session), and copies that a killed test left behind go too.
# Usage: prepare_prefix.sh PREFIX
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/xvfb-session.sh
source "$here/../../tools/xvfb-session.sh"
# shellcheck source=wine_session.sh
source "$here/wine_session.sh"

prefix=$1
for dir in "$prefix" "$prefix".session.*; do
  wine_prefix_remove "$dir"
done
mkdir -p "$prefix"
WINE_PREFIX_DIR=$(cd "$prefix" && pwd)
export WINEPREFIX=$WINE_PREFIX_DIR WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export HOME=$XVFB_TMP/home
mkdir -p "$HOME"
at_cleanup wine_end
# No display: nothing may show, and nothing waits for one.
unset DISPLAY WAYLAND_DISPLAY

wineboot -i >"$XVFB_TMP/wineboot.log" 2>&1 || { cat "$XVFB_TMP/wineboot.log" >&2; exit 1; }
cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/"
# regedit reads the file through Wine's Z: drive, which maps the whole file system.
reg_file=$here/desktop.reg
wine regedit /S "Z:${reg_file//\//\\}" >/dev/null 2>&1
wine_end
[[ $(wine_logpixels) == 96 ]] || { echo "prepare_prefix: the settings did not reach the registry" >&2; exit 1; }
grep -q '^"ButtonFace"="240 240 240"' "$prefix/user.reg" || { echo "prepare_prefix: the colours did not reach the registry" >&2; exit 1; }
echo "prepare_prefix: $prefix ready"
