#!/usr/bin/env python3
"""Compiles quorvel's icon resource with windres and checks the icon the executable would carry.

The first image must be the 31 x 38 miniature, 24 bits a pixel, with a mask whose bits are
all 0 (every pixel opaque); square sizes may follow.
Usage: check_icon_resource.py WINDRES RC_FILE WORK_DIR
"""
import struct
import sys
from pathlib import Path

from res_file import compile_res

RT_ICON = 3
RT_GROUP_ICON = 14
EXPECTED_SIZES = [(31, 38), (16, 16), (32, 32), (48, 48), (256, 256)]


def main():
    windres, rc_file, work_dir = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    work_dir.mkdir(parents=True, exist_ok=True)
    entries = compile_res(windres, rc_file, work_dir / "quorvel_icon.res")
    groups = [e for e in entries if e[0] == RT_GROUP_ICON]
    icons = {e[1]: e[3] for e in entries if e[0] == RT_ICON}
    failures = []
    if [g[1] for g in groups] != [1]:
        failures.append(f"expected one icon group named 1, found {[g[1] for g in groups]}")
    else:
        group = groups[0][3]
        _reserved, kind, count = struct.unpack_from("<HHH", group, 0)
        members = [struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i) for i in range(count)]
        sizes = [(m[0] or 256, m[1] or 256) for m in members]
        if kind != 1 or sizes != EXPECTED_SIZES:
            failures.append(f"icon group of kind {kind} with sizes {sizes}, expected {EXPECTED_SIZES}")
        if members and members[0][5] != 24:
            failures.append(f"first icon has {members[0][5]} bits a pixel, expected 24")
        if members and members[0][7] in icons:
            failures += check_opaque_bitmap(icons[members[0][7]], 31, 38)
    for failure in failures:
        print(f"icon resource: {failure}")
    if not failures:
        print("icon resource: as expected")
    return 1 if failures else 0


def check_opaque_bitmap(data, width, height):
    """An icon bitmap of width x height at 24 bits whose mask is all 0."""
    size, w, h2, _planes, bits = struct.unpack_from("<IiiHH", data, 0)
    if (size, w, h2, bits) != (40, width, 2 * height, 24):
        return [f"bitmap header {(size, w, h2, bits)}, expected {(40, width, 2 * height, 24)}"]
    colour_row = (width * 24 + 31) // 32 * 4
    mask_row = (width + 31) // 32 * 4
    mask = data[40 + colour_row * height:]
    if len(mask) != mask_row * height:
        return [f"mask of {len(mask)} bytes, expected {mask_row * height}"]
    if any(mask):
        return ["the mask marks some pixels transparent"]
    return []


if __name__ == "__main__":
    sys.exit(main())
