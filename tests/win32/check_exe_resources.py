"""What quorvel.exe carries and needs, read back from the file itself: the version record
(the resource script's, field for field), the application icon (first image 31 x 38, 24-bit,
an all-zero mask; 16, 32, 48 and 256 for the shell; the host build's images unchanged), the
manifest's dpi awareness, and imports of system DLLs only (no MinGW runtime DLL).

usage: check_exe_resources.py QUORVEL_EXE VERSION_RC HOST_ICO WORK_DIR
(WINDRES and OBJDUMP in the environment name the MinGW tools)"""
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

WINDRES = os.environ.get('WINDRES', 'x86_64-w64-mingw32-windres')
OBJDUMP = os.environ.get('OBJDUMP', 'x86_64-w64-mingw32-objdump')
VALUES = [('ProductName', 'quorvel'), ('InternalName', 'quorvel'), ('FileVersion', '1.00'),
          ('ProductVersion', '1.00'), ('OriginalFilename', 'quorvel.exe')]
# DLLs every Windows 10 and 11 has in System32; the MinGW runtime must be linked in.
SYSTEM_DLLS = {'kernel32.dll', 'user32.dll', 'gdi32.dll', 'advapi32.dll', 'msvcrt.dll', 'ole32.dll',
               'oleaut32.dll', 'oleacc.dll', 'uxtheme.dll', 'comctl32.dll', 'shell32.dll', 'shcore.dll',
               'dwmapi.dll', 'imm32.dll', 'version.dll', 'ucrtbase.dll'}
MINGW_DLL = re.compile(r'lib(stdc\+\+|gcc|winpthread|ssp)', re.I)
WINDOWS_SETTINGS_2005 = '{http://schemas.microsoft.com/SMI/2005/WindowsSettings}'
WINDOWS_SETTINGS_2016 = '{http://schemas.microsoft.com/SMI/2016/WindowsSettings}'


def run(*args):
    return subprocess.run(args, check=True, capture_output=True).stdout


def version_block(rc_text):
    """The VERSIONINFO statement of windres's -O rc listing."""
    m = re.search(r'^1 VERSIONINFO\n.*?^END$', rc_text, re.M | re.S)
    return m[0] if m else None


def icon_images(ico):
    """[(width, height, bits, image bytes)] of an .ico file; 0 in the directory means 256."""
    _, kind, count = struct.unpack_from('<HHH', ico)
    assert kind == 1, 'not an icon file'
    images = []
    for i in range(count):
        w, h, _, _, _, bits, size, offset = struct.unpack_from('<BBBBHHII', ico, 6 + 16 * i)
        images.append((w or 256, h or 256, bits, ico[offset:offset + size]))
    return images


class Checks:
    def __init__(self):
        self.failures, self.count = [], 0

    def expect(self, ok, what):
        self.count += 1
        if not ok:
            self.failures.append(what)
            print('FAIL:', what)
        return ok


def check_version(checks, exe, version_rc, work):
    listed = version_block(run(WINDRES, '-i', exe, '-O', 'rc').decode())
    if not checks.expect(listed is not None, 'the .exe carries a version record (VERSIONINFO 1)'):
        return
    res = os.path.join(work, 'script.res')
    run(WINDRES, '-i', version_rc, '-O', 'res', '-o', res)
    script = version_block(run(WINDRES, '-i', res, '-O', 'rc').decode())
    checks.expect(listed == script, f"the .exe's record is the resource script's:\n{listed}\n--- script:\n{script}")
    fixed = dict(re.findall(r'^ (FILEVERSION|PRODUCTVERSION|FILEFLAGS|FILEOS|FILETYPE|FILESUBTYPE) (.*)$', listed, re.M))
    checks.expect(fixed == {'FILEVERSION': '1, 0, 0, 0', 'PRODUCTVERSION': '1, 0, 0, 0', 'FILEOS': '0x4',
                            'FILETYPE': '0x1'}, f'fixed fields (no flags, 32-bit Windows, an application): {fixed}')
    checks.expect(re.findall(r'BLOCK "([0-9A-Fa-f]{8})"', listed) == ['041104B0'], 'one string table, 041104B0')
    values = re.findall(r'VALUE "(\w+)", "([^"]*)"', listed)
    checks.expect(values == VALUES, f'string values {values}, want {VALUES}')
    checks.expect(re.search(r'VALUE "Translation", 0x411, 1200\n', listed) is not None, 'translation 0x411, 1200')


def check_icon(checks, exe, host_ico, work):
    group = os.path.join(work, 'group.ico')
    run('wrestool', '-x', '--type=14', '--name=1', exe, '-o', group)
    with open(group, 'rb') as f:
        images = icon_images(f.read())
    with open(host_ico, 'rb') as f:
        host = icon_images(f.read())
    sizes = [(w, h, bits) for w, h, bits, _ in images]
    listing = run('icotool', '-l', group).decode()
    checks.expect(len(listing.splitlines()) == len(images), f'icotool lists the group as parsed: {listing}')
    if not checks.expect(bool(images) and sizes[0] == (31, 38, 24), f'first icon image 31 x 38, 24-bit: {sizes}'):
        return
    for side in (16, 32, 48, 256):
        checks.expect(any(w == h == side for w, h, _ in sizes), f'a {side} x {side} image for the shell: {sizes}')
    # The first image as a DIB: header, 38 rows of 31 pixels (each row padded to 4 bytes),
    # then the mask, 38 rows of 32 bits; every mask bit 0, so every pixel opaque.
    dib = images[0][3]
    header, width, height, _, bits = struct.unpack_from('<IiiHH', dib)
    checks.expect((header, width, height, bits) == (40, 31, 76, 24), f'first image DIB {width} x {height // 2}, {bits}-bit')
    colour_bytes = ((31 * 3 + 3) // 4 * 4) * 38
    mask = dib[40 + colour_bytes:]
    checks.expect(len(mask) == 4 * 38 and not any(mask), f'mask of {len(mask)} bytes, all zero')
    checks.expect([i[3] for i in images] == [i[3] for i in host],
                  "the .exe's icon images are the host build's, unchanged")


def check_manifest(checks, exe):
    try:
        manifest = ET.fromstring(run('wrestool', '-x', '--raw', '--type=24', '--name=1', exe))
    except (subprocess.CalledProcessError, ET.ParseError) as error:
        checks.expect(False, f'a readable manifest (RT_MANIFEST 1): {error}')
        return
    awareness = [e.text for e in manifest.iter(WINDOWS_SETTINGS_2016 + 'dpiAwareness')]
    aware = [e.text for e in manifest.iter(WINDOWS_SETTINGS_2005 + 'dpiAware')]
    checks.expect(awareness == ['PerMonitorV2'], f'dpiAwareness {awareness}, want PerMonitorV2')
    checks.expect(aware == ['true/pm'], f'dpiAware {aware}, want true/pm (per monitor, before Windows 10 1607)')


def check_imports(checks, exe):
    dlls = re.findall(r'DLL Name: (\S+)', run(OBJDUMP, '-p', exe).decode())
    print('imports:', ' '.join(dlls))
    checks.expect(bool(dlls), 'imports listed')
    checks.expect(not any(MINGW_DLL.search(d) for d in dlls), f'no MinGW runtime DLL: {dlls}')
    others = [d for d in dlls if d.lower() not in SYSTEM_DLLS]
    checks.expect(not others, f'only system DLLs; these are not: {others}')


def main():
    exe, version_rc, host_ico, work = sys.argv[1:5]
    os.makedirs(work, exist_ok=True)
    checks = Checks()
    check_version(checks, exe, version_rc, work)
    check_icon(checks, exe, host_ico, work)
    check_manifest(checks, exe)
    check_imports(checks, exe)
    print(f'windows exe resources: {checks.count - len(checks.failures)} passed, {len(checks.failures)} failed')
    return 1 if checks.failures else 0


if __name__ == '__main__':
    sys.exit(main())
