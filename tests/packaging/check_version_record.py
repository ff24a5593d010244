#!/usr/bin/env python3
"""Compiles quorvel's version record with windres and checks every field of the binary result.

Usage: check_version_record.py WINDRES RC_FILE WORK_DIR
"""
import struct
import sys
from pathlib import Path

from res_file import align4, compile_res

RT_VERSION = 16
VS_FFI_SIGNATURE = 0xFEEF04BD
EXPECTED_STRINGS = {
    "ProductName": "quorvel",
    "InternalName": "quorvel",
    "FileVersion": "1.00",
    "ProductVersion": "1.00",
    "OriginalFilename": "quorvel.exe",
}


def read_block(data, offset):
    """One version-info block: (key, value bytes, value type, children, end offset)."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_start = key_end = offset + 6
    while struct.unpack_from("<H", data, key_end)[0] != 0:
        key_end += 2
    key = data[key_start:key_end].decode("utf-16-le")
    value_start = align4(key_end + 2)
    # Text values count UTF-16 characters, binary values count bytes.
    value_size = value_length * 2 if value_type == 1 else value_length
    value = data[value_start:value_start + value_size]
    children, child = [], align4(value_start + value_size)
    while child < end:
        block = read_block(data, child)
        children.append(block)
        child = align4(block[4])
    return key, value, value_type, children, end


def text(value):
    return value.decode("utf-16-le").rstrip("\0")


def check(condition, message, failures):
    if not condition:
        failures.append(message)


def main():
    windres, rc_file, work_dir = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    work_dir.mkdir(parents=True, exist_ok=True)
    failures = []
    entries = compile_res(windres, rc_file, work_dir / "quorvel_version.res")
    check([(t, n) for t, n, _, _ in entries] == [(RT_VERSION, 1)],
          f"expected only the version resource 1, found {[(t, n) for t, n, _, _ in entries]}", failures)
    if not entries:
        print("\n".join(failures))
        return 1
    key, fixed, _, children, _ = read_block(entries[0][3], 0)
    check(key == "VS_VERSION_INFO", f"root key {key!r}", failures)
    fields = struct.unpack("<13I", fixed)
    names = ["signature", "struc_version", "file_ms", "file_ls", "product_ms", "product_ls",
             "flags_mask", "flags", "os", "type", "subtype", "date_ms", "date_ls"]
    expected = {"signature": VS_FFI_SIGNATURE, "file_ms": 0x00010000, "file_ls": 0, "product_ms": 0x00010000,
                "product_ls": 0, "flags_mask": 0, "flags": 0, "os": 0x4, "type": 0x1, "subtype": 0,
                "date_ms": 0, "date_ls": 0}
    for name, value in zip(names, fields):
        if name in expected:
            check(value == expected[name], f"{name} = {value:#x}, expected {expected[name]:#x}", failures)

    check([c[0] for c in children] == ["StringFileInfo", "VarFileInfo"],
          f"top-level blocks {[c[0] for c in children]}", failures)
    for child_key, _, _, grandchildren, _ in children:
        if child_key == "StringFileInfo":
            check([g[0] for g in grandchildren] == ["041104B0"],
                  f"string tables {[g[0] for g in grandchildren]}", failures)
            strings = {s[0]: text(s[1]) for g in grandchildren for s in g[3]}
            check(strings == EXPECTED_STRINGS, f"strings {strings}", failures)
            check(all(s[2] == 1 for g in grandchildren for s in g[3]), "a string value is not text", failures)
        elif child_key == "VarFileInfo":
            check([g[0] for g in grandchildren] == ["Translation"],
                  f"var blocks {[g[0] for g in grandchildren]}", failures)
            if grandchildren:
                value = grandchildren[0][1]
                pairs = [struct.unpack_from("<HH", value, i) for i in range(0, len(value), 4)]
                check(pairs == [(0x0411, 1200)], f"translation {pairs}", failures)

    for failure in failures:
        print(f"version record: {failure}")
    if not failures:
        print("version record: all fields as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
