#!/usr/bin/env python3
"""Says cheaply what differs between two builds of one artefact, opening the containers our
artefacts are made of: a .deb (ar) holds tar archives, a .zip holds members; for each member
it compares the header fields (time, mode, owner, size) and the content's digest, and for a
file whose bytes differ it counts them and gives the first differing offsets.

usage: what_differs.py FIRST SECOND
Prints nothing and exits 0 when the two are the same bytes; else prints the differences and
exits 1."""
import hashlib
import io
import subprocess
import sys
import tempfile
import tarfile
import zipfile


def digest(data):
    return hashlib.sha256(data).hexdigest()[:16]


def ar_members(data):
    """(name, header fields, content) of each member of an ar archive."""
    if not data.startswith(b"!<arch>\n"):
        raise ValueError("not an ar archive")
    pos, members = 8, []
    while pos < len(data):
        header = data[pos:pos + 60]
        name = header[0:16].decode().strip().rstrip("/")
        fields = {"time": header[16:28].strip(), "owner": header[28:34].strip(),
                  "group": header[34:40].strip(), "mode": header[40:48].strip()}
        size = int(header[48:58])
        members.append((name, fields, data[pos + 60:pos + 60 + size]))
        pos += 60 + size + (size & 1)
    return members


def tar_members(data):
    with tarfile.open(fileobj=io.BytesIO(data)) as archive:
        return [(m.name, {"time": m.mtime, "mode": oct(m.mode), "owner": f"{m.uname}/{m.uid}",
                          "group": f"{m.gname}/{m.gid}", "type": m.type, "link": m.linkname},
                 archive.extractfile(m).read() if m.isfile() else b"")
                for m in archive.getmembers()]


def zip_members(data):
    with zipfile.ZipFile(io.BytesIO(data)) as archive:
        return [(i.filename, {"time": i.date_time, "attributes": hex(i.external_attr),
                              "method": i.compress_type, "system": i.create_system,
                              "extra": i.extra.hex()}, archive.read(i))
                for i in archive.infolist()]


def members_of(name, data):
    """The members of a container, or None for a plain file."""
    if data.startswith(b"!<arch>\n"):
        return ar_members(data)
    if data.startswith(b"PK\x03\x04"):
        return zip_members(data)
    if name.endswith((".tar", ".tar.gz", ".tar.xz", ".tgz")):
        return tar_members(data)
    return None


def sections(data):
    """(name, file offset, size) of an ELF or PE file's sections, as objdump reads them."""
    if not data.startswith((b"\x7fELF", b"MZ")):
        return []
    with tempfile.NamedTemporaryFile() as f:
        f.write(data)
        f.flush()
        try:
            listing = subprocess.run(["objdump", "-h", f.name], capture_output=True, text=True).stdout
        except OSError:
            return []
    found = []
    for line in listing.splitlines():
        parts = line.split()
        if len(parts) >= 7 and parts[0].isdigit():
            found.append((parts[1], int(parts[5], 16), int(parts[2], 16)))
    return found


def bytes_differ(where, first, second, out):
    offsets = [i for i in range(min(len(first), len(second))) if first[i] != second[i]]
    sizes = f"{len(first)} and {len(second)} bytes" if len(first) != len(second) else f"{len(first)} bytes"
    shown = ", ".join(hex(o) for o in offsets[:8]) + (" ..." if len(offsets) > 8 else "")
    out.append(f"{where}: content differs ({sizes}; {len(offsets)} bytes differ: {shown})")
    table = sections(first)
    named = sorted({name for o in offsets for name, start, size in table if start <= o < start + size})
    if named:
        out.append(f"{where}: in the sections {', '.join(named)}")


def compare(where, first, second, out):
    if first == second:
        return
    one, two = members_of(where, first), members_of(where, second)
    if one is None or two is None:
        bytes_differ(where, first, second, out)
        return
    names_one, names_two = [m[0] for m in one], [m[0] for m in two]
    if names_one != names_two:
        out.append(f"{where}: members differ: {names_one} against {names_two}")
    by_name = {m[0]: m for m in two}
    found = len(out)
    for name, fields, content in one:
        if name not in by_name:
            continue
        _, other_fields, other_content = by_name[name]
        for key in fields:
            if fields[key] != other_fields.get(key):
                out.append(f"{where}/{name}: {key} {fields[key]!r} against {other_fields.get(key)!r}")
        compare(f"{where}/{name}", content, other_content, out)
    if len(out) == found:  # same members, same fields: the container's own bytes differ
        bytes_differ(f"{where} (the container itself)", first, second, out)


def main():
    first, second = (open(path, "rb").read() for path in sys.argv[1:3])
    out = []
    compare(sys.argv[1].rsplit("/", 1)[-1], first, second, out)
    for line in out:
        print(line)
    return 1 if out else 0


if __name__ == "__main__":
    sys.exit(main())
