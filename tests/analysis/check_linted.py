"""Every C++ source of card/, midend/, front_ends/ and app/ that the build compiles was checked by the
build's clang-tidy (cmake/ClangTidy.cmake) since it last changed: its stamp exists and is not
older than the source. Catches a build that silently went unlinted.
Usage: check_linted.py SOURCE_DIR BUILD_DIR"""

import json
import os
import sys

source_dir, build_dir = (os.path.realpath(p) for p in sys.argv[1:3])
with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
    entries = json.load(f)

sources = set()
for entry in entries:
    path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    relative = os.path.relpath(path, source_dir)
    if relative.split(os.sep)[0] in ("card", "midend", "front_ends", "app"):
        sources.add(relative)

unchecked = []
for relative in sorted(sources):
    stamp = os.path.join(build_dir, "clang-tidy", relative + ".checked")
    if not os.path.exists(stamp):
        unchecked.append(f"{relative}: never checked")
    elif os.path.getmtime(stamp) < os.path.getmtime(os.path.join(source_dir, relative)):
        unchecked.append(f"{relative}: changed since it was checked")

print(f"{len(sources)} sources compiled, {len(sources) - len(unchecked)} checked by clang-tidy")
for line in unchecked:
    print(line)
sys.exit(1 if unchecked or not sources else 0)
