"""The Windows build as a screen reader sees it over MSAA, read by a second process
(msaa_reader.exe): each visible cell a check button named by its column and number ("B 7")
at its rectangle, checked while marked, whose default action marks it as a click does; RESET
a focused push button; the heading's text; no trace of element 13.

usage: wine_session.sh run PREFIX -- check_msaa.py QUORVEL_EXE MSAA_READER_EXE OUT_DIR"""
import os
import re
import subprocess
import sys

from wine_window import LAVENDER, RED, SILVER, YELLOW, Checks, Program, cell_centre, cell_corner, cell_rect

COLUMN_RANGES = {'B': (1, 15), 'I': (16, 30), 'N': (31, 45), 'G': (46, 60), 'O': (61, 75)}
ELEMENT_13 = (248, 40, 17, 17)


class Reader:
    def __init__(self, exe):
        self.exe = exe

    def elements(self):
        """[(role, states, name, action, (x, y, w, h))] below the client area."""
        run = subprocess.run(['wine', self.exe, 'list'], capture_output=True, text=True)
        if run.returncode != 0:
            raise RuntimeError(f'msaa_reader list: status {run.returncode}: {run.stderr.strip()}')
        out = run.stdout
        found = []
        for line in out.replace('\r', '').splitlines():
            depth, role, states, name, action, rect = line.split('\t')
            if depth != '0':
                found.append((role, set(states.split(',')), name, action, tuple(map(int, rect.split(',')))))
        return found

    def do(self, name):
        return subprocess.run(['wine', self.exe, 'do', name], capture_output=True, text=True).returncode == 0


def by_rect(elements):
    return {e[4]: e for e in elements}


def heading(elements):
    return next((e[2] for e in elements if e[4] == (8, 8, 257, 41)), None)


def main():
    exe, reader_exe, out_dir = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(out_dir, exist_ok=True)
    checks = Checks('windows msaa')
    reader = Reader(reader_exe)
    cells = [c for c in range(1, 26) if c != 13]
    with Program(exe) as program:
        program.shot(until=lambda i: i.pixel(12, 46) == LAVENDER)
        fresh = reader.elements()
        at = by_rect(fresh)
        buttons = [e for e in fresh if e[0] == 'checkbutton']
        checks.expect(len(buttons) == 24, f'{len(buttons)} check buttons, want 24')
        numbers = []
        for c in cells:
            e = at.get(cell_rect(c))
            if not checks.expect(e is not None and e[0] == 'checkbutton', f'cell {c}: a check button at {cell_rect(c)}'):
                continue
            role, states, name, action, _ = e
            letter = 'BINGO'[(c - 1) // 5]
            m = re.fullmatch(r'([BINGO]) (\d+)', name)
            low, high = COLUMN_RANGES[letter]
            checks.expect(m is not None and m[1] == letter and low <= int(m[2]) <= high,
                          f'cell {c} is named {name!r}: its column {letter} and a number of {low}..{high}')
            checks.expect('checked' not in states, f'cell {c} unchecked on a fresh card')
            checks.expect(action != '', f'cell {c} has a default action')
            numbers.append(name)
        checks.expect(len(set(numbers)) == len(numbers), 'no number twice')
        reset = [e for e in fresh if e[2] == 'RESET']
        checks.expect(len(reset) == 1 and reset[0][0] == 'pushbutton' and 'focused' in reset[0][1]
                      and reset[0][4] == (272, 8, 97, 41), f'RESET, a focused push button: {reset}')
        # The controls read by rows from the top, each from the left, as on every front end.
        shown = [e for e in fresh if e[0] in ('checkbutton', 'pushbutton', 'statictext') and 'invisible' not in e[1]]
        places = [(e[4][1], e[4][0]) for e in shown]
        checks.expect(len(shown) == 33 and places == sorted(places),
                      f'33 controls in reading order: {[e[2] for e in shown]}')
        checks.expect(all(e[3] == 'Check' for e in buttons) and reset and reset[0][3] == 'Press',
                      'a number checks, RESET presses')
        checks.expect(heading(fresh) == 'BINGO CARD', f'heading reads {heading(fresh)!r}')
        centre = at.get(cell_rect(13))
        checks.expect(ELEMENT_13 not in at and not any(e[2] == 'Free' for e in fresh),
                      "element 13 absent: nothing at its place, nothing named 'Free'")
        checks.expect(centre is not None and centre[0] == 'statictext' and centre[2] == 'free',
                      f'the free square, not a cell, in the centre slot: {centre}')

        # A real click checks its element; the default action marks another, as a click does.
        program.click(*cell_centre(7))
        program.shot(until=lambda i: i.pixel(*cell_corner(7)) == SILVER)
        after_click = by_rect(reader.elements())
        checks.expect('checked' in after_click[cell_rect(7)][1], 'cell 7 checked after a click on it')
        checks.expect(all('checked' not in after_click[cell_rect(c)][1] for c in cells if c != 7),
                      'no other cell checked')
        for c in (11, 12, 14):
            checks.expect(reader.do(at[cell_rect(c)][2]), f'default action of cell {c}')
        try:
            program.shot(os.path.join(out_dir, 'reach.png'),
                         until=lambda i: all(i.pixel(*cell_corner(c)) == SILVER for c in (11, 12, 14))
                         and i.pixel(12, 46) == YELLOW)
        except RuntimeError as error:
            checks.expect(False, f'default actions on cells 11, 12 and 14 mark them and show REACH: {error}')
        reach = reader.elements()
        checks.expect(heading(reach) == 'REACH!', f'heading reads {heading(reach)!r} after three marks through the centre')
        checks.expect(all('checked' in by_rect(reach)[cell_rect(c)][1] for c in (7, 11, 12, 14)), 'marked cells checked')
        reader.do(at[cell_rect(15)][2])
        program.shot(until=lambda i: i.pixel(12, 46) == RED)
        checks.expect(heading(reader.elements()) == 'BINGO!', 'heading reads BINGO! after column N')

        checks.expect(reader.do('RESET'), 'default action of RESET')
        program.shot(until=lambda i: i.pixel(12, 46) == LAVENDER)
        dealt = reader.elements()
        checks.expect(heading(dealt) == 'BINGO CARD', f'heading reads {heading(dealt)!r} after RESET')
        checks.expect(not any('checked' in e[1] for e in dealt), 'no cell checked after RESET')
        checks.expect([e[2] for e in dealt if e[0] == 'checkbutton'] != [e[2] for e in buttons],
                      'RESET dealt new numbers')
    return checks.done()


if __name__ == '__main__':
    sys.exit(main())
