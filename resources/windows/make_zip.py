#!/usr/bin/env python3
"""Writes the Windows archive reproducibly: members sorted by name, every time set to
SOURCE_DATE_EPOCH (else the last commit's time, else the release date), fixed permissions,
text members with CRLF line ends.

usage: make_zip.py OUT.zip --source-dir DIR --release-date YYYY-MM-DD
                   [--file NAME=FILE]... [--text NAME=FILE]... [--licence NAME=COPYRIGHT_FILE]
                   [--data NAME=FILE]...   (kept byte for byte, not executable)
"""
import argparse
import calendar
import datetime
import os
import subprocess
import sys
import zipfile


def epoch(source_dir, release_date):
    if os.environ.get("SOURCE_DATE_EPOCH", "").isdigit():
        return int(os.environ["SOURCE_DATE_EPOCH"])
    try:
        top = subprocess.run(["git", "-C", source_dir, "rev-parse", "--show-toplevel"],
                             capture_output=True, text=True, check=True).stdout.strip()
        # Only the project's own repository: an unpacked source archive may sit inside another.
        if os.path.realpath(top) == os.path.realpath(source_dir):
            out = subprocess.run(["git", "-C", source_dir, "log", "-1", "--format=%ct"],
                                 capture_output=True, text=True, check=True).stdout.strip()
            if out.isdigit():
                return int(out)
    except (OSError, subprocess.CalledProcessError):
        pass
    day = datetime.date.fromisoformat(release_date)
    return calendar.timegm(day.timetuple())


def crlf(data):
    return data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")


def licence_text(copyright_file):
    """The licence paragraph of a Debian copyright file, unindented: " ." is a blank line."""
    lines = open(copyright_file, encoding="utf-8").read().splitlines()
    holders = [l.split(":", 1)[1].strip() for l in lines if l.startswith("Copyright:")]
    start = max(i for i, l in enumerate(lines) if l.startswith("License:"))
    body = []
    for line in lines[start + 1:]:
        if not line.startswith(" "):
            break
        body.append("" if line.strip() == "." else line[1:])
    name = lines[start].split(":", 1)[1].strip()
    head = [f"{name} License", ""] + [f"Copyright (c) {h}" for h in holders] + [""]
    return ("\n".join(head + body) + "\n").encode("utf-8")


def pair(text):
    name, _, path = text.partition("=")
    if not name or not path:
        raise argparse.ArgumentTypeError(f"expected NAME=FILE, got {text!r}")
    return name, path


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--release-date", required=True)
    parser.add_argument("--text", type=pair, action="append", default=[])
    parser.add_argument("--licence", type=pair)
    parser.add_argument("--file", type=pair, action="append", default=[])
    parser.add_argument("--data", type=pair, action="append", default=[])
    args = parser.parse_args()

    members = {}
    for name, path in args.file:
        members[name] = (open(path, "rb").read(), 0o755)
    for name, path in args.data:
        members[name] = (open(path, "rb").read(), 0o644)
    for name, path in args.text:
        members[name] = (crlf(open(path, "rb").read()), 0o644)
    if args.licence:
        name, path = args.licence
        members[name] = (crlf(licence_text(path)), 0o644)

    # Zip times are local, two-second, from 1980 on: the epoch's UTC time, rounded down.
    when = datetime.datetime.fromtimestamp(epoch(args.source_dir, args.release_date),
                                           datetime.timezone.utc)
    stamp = max((when.year, when.month, when.day, when.hour, when.minute, when.second - when.second % 2),
                (1980, 1, 1, 0, 0, 0))
    partial = args.out + ".part"
    with zipfile.ZipFile(partial, "w") as archive:
        for name in sorted(members):
            data, mode = members[name]
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.create_system = 3  # Unix, so that the permissions below are read
            info.external_attr = (0o100000 | mode) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data, compresslevel=9)
    os.replace(partial, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
