#!/usr/bin/env python3
"""Gives each member of a .deb's ar archive (debian-binary, control.tar.*, data.tar.*) mode
644, as dpkg-deb does. CPack takes the mode from the files it wrote, that is from the umask of
the build, which would make packages from two builds differ.

usage: deb_ar_modes.py PACKAGE.deb"""
import sys

MODE = b"100644".ljust(8)


def main():
    path = sys.argv[1]
    with open(path, "r+b") as f:
        data = bytearray(f.read())
        if not data.startswith(b"!<arch>\n"):
            sys.exit(f"{path}: not an ar archive")
        pos = 8
        while pos < len(data):
            data[pos + 40:pos + 48] = MODE  # the header's mode field, in octal text
            size = int(data[pos + 48:pos + 58])
            pos += 60 + size + (size & 1)
        f.seek(0)
        f.write(data)


if __name__ == "__main__":
    main()
