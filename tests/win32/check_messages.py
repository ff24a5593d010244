"""Messages from another process cannot stop, move, resize or hide the Windows build's window:
send_messages.exe sends and posts it the messages whose pointers and numbers it must not
believe, then posts a click on cell 1; the window stays alive, at its size and as it was, and
marks cell 1 after them.

usage: wine_session.sh run PREFIX -- check_messages.py QUORVEL_EXE SEND_MESSAGES_EXE OUT_DIR"""
import os
import subprocess
import sys

from wine_window import LAVENDER, SHADOW, Checks, Program, cell_centre

MARK_PIXEL = (16, 140)  # cell 1's first column, which only its edge reaches once it is marked


def main():
    exe, sender, out_dir = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(out_dir, exist_ok=True)
    checks = Checks('windows messages')
    with Program(exe) as program:
        fresh = program.shot(os.path.join(out_dir, 'fresh.png'), until=lambda i: i.pixel(12, 46) == LAVENDER)
        sent = subprocess.run(['wine', sender, *map(str, cell_centre(1))], capture_output=True, text=True, timeout=60)
        print(sent.stdout.replace('\r', ''), end='')
        checks.expect(sent.returncode == 0, f'send_messages ended with status {sent.returncode}: {sent.stderr.strip()}')
        checks.expect(program.process.poll() is None, f'the program ended (status {program.process.poll()})')
        if program.process.poll() is None:
            after = program.shot(os.path.join(out_dir, 'after.png'), until=lambda i: i.pixel(*MARK_PIXEL) == SHADOW)
            checks.expect((after.width, after.height) == (fresh.width, fresh.height),
                          f'client area {after.width} x {after.height}, was {fresh.width} x {fresh.height}')
            unmarked = [(x, y) for y in range(after.height) for x in range(after.width)
                        if not (8 <= x < 80 and 112 <= y < 176) and after.pixel(x, y) != fresh.pixel(x, y)]
            checks.expect(not unmarked, f'{len(unmarked)} pixels outside cell 1 changed, the first at {unmarked[:1]}')
    return checks.done()


if __name__ == '__main__':
    sys.exit(main())
