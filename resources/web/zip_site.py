"""Runs the archive writer with every file of the site folder as a member under PREFIX/.

usage: zip_site.py SITE PREFIX COMMAND...
"""
import os
import subprocess
import sys


def main():
    site, prefix, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    members = []
    for root, _, names in os.walk(site):
        for name in names:
            path = os.path.join(root, name)
            members.append("--data=%s/%s=%s" % (prefix, os.path.relpath(path, site).replace(os.sep, "/"), path))
    return subprocess.run(command + sorted(members)).returncode


if __name__ == "__main__":
    sys.exit(main())
