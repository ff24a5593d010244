"""Photographs the card window of the Qt build, or of the Windows build under Wine, on the X
server in DISPLAY (and the Wine prefix in WINEPREFIX), at one resolution, in each state, driven
by real clicks and keys through XTest. Each picture is taken once the window shows the state
and two photographs in a row agree; a state that does not show within 10 s fails the run.

usage: desktop.py qt|win32 PROGRAM OUT_DIR DPI"""
import os
import subprocess
import sys
import time

from card_states import CARD, FOCUS, FOCUS_CELL, GAME, REST, cell_centre, file_name, heading
from screen_image import Image  # card_states puts tests/support on the path

SECONDS = 10
BLACK = (0, 0, 0)


def xdotool(*args):
    subprocess.run(['xdotool', *map(str, args)], check=True, capture_output=True)


def shown_windows():
    """The ids of the shown windows that bear the card window's title."""
    return subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', f'^{CARD.title}$'],
                          capture_output=True, text=True).stdout.split()


class Window:
    """The program's window from start to close; points are the design's, at 96 dpi."""

    def __init__(self, front_end, program, ratio):
        self.front_end, self.ratio = front_end, ratio
        # The last run's window may outlive its process for a moment: never take it for this one's.
        deadline = time.monotonic() + SECONDS
        while shown_windows():
            if time.monotonic() > deadline:
                raise RuntimeError(f'a window titled {CARD.title!r} is still open from before')
            time.sleep(0.05)
        command = ['wine', program] if front_end == 'win32' else [program]
        self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.id = None
        deadline = time.monotonic() + 30
        # By title: under Wine the window belongs to another process than the one started.
        while self.id is None and time.monotonic() < deadline and self.process.poll() is None:
            found = shown_windows()
            self.id = found[0] if found else None
            time.sleep(0.05)
        if self.id is None:
            self.close()
            raise RuntimeError(f'no window titled {CARD.title!r} from {program}')
        if front_end == 'qt':
            xdotool('windowfocus', '--sync', self.id)  # as a window manager gives it; Wine takes it itself
        self.rest()

    def at(self, x, y):
        """The device pixel in the middle of design pixel x, y."""
        return int((x + 0.5) * self.ratio), int((y + 0.5) * self.ratio)

    def rest(self):
        xdotool('mousemove', '--window', self.id, *self.at(*REST))

    def click(self, cell):
        xdotool('mousemove', '--window', self.id, *self.at(*cell_centre(cell)), 'click', '1')
        self.rest()

    def key(self, name):
        xdotool('key', name)

    def settled(self, what, until):
        """The window's picture (XWD) once `until` holds of it and two photographs in a row agree."""
        previous = None
        deadline = time.monotonic() + SECONDS
        while time.monotonic() < deadline:
            xwd = subprocess.run(['xwd', '-silent', '-id', self.id], check=True, capture_output=True).stdout
            if xwd == previous and until(Image.read('xwd:-', xwd)):
                return xwd
            previous = xwd
            time.sleep(0.05)
        raise RuntimeError(f'{self.front_end} at {self.ratio * 96:g} dpi: the window never showed {what} '
                           f'within {SECONDS} s')

    def shoot(self, png, what, until):
        xwd = self.settled(what, until)
        # No time or date chunks: the same pixels give the same file.
        subprocess.run(['/usr/bin/convert', 'xwd:-', '-strip', '-define', 'png:exclude-chunks=date,time',
                        'png:' + png], input=xwd, check=True)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def shows(window, marked):
    """Whether a picture shows the heading for `marked`, and each of column N's cells marked
    or not as `marked` has it, at a point inside the cell's edge that its number cannot reach."""
    look = heading(marked).back
    point = window.at(CARD.heading.rect.left + 4, CARD.heading.rect.bottom - 3)

    def check(image):
        for cell in (11, 12, 14, 15):
            rect = CARD.grid_square(cell)
            want = CARD.looks.marked.back if cell in marked else CARD.looks.unmarked.back
            if image.pixel(*window.at(rect.left + 3, rect.bottom - 4)) != want:
                return False
        return image.pixel(*point) == look
    return check


def focus_shows(window):
    """Whether the focus mark's black line runs down cell FOCUS_CELL's left side, inside its
    edge and clear of its number: a black pixel in a small box there, halfway down."""
    rect, ratio = CARD.grid_square(FOCUS_CELL), window.ratio
    middle = rect.top + rect.height // 2
    xs = range(int((rect.left + 1) * ratio), int((rect.left + 6) * ratio))
    ys = range(int((middle - 2) * ratio), int((middle + 2) * ratio))
    return lambda image: any(image.pixel(x, y) == BLACK for x in xs for y in ys)


def main():
    front_end, program, out_dir, dpi = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    ratio = dpi / 96

    def picture(state):
        return os.path.join(out_dir, file_name(front_end, f'{dpi}dpi', state))
    with Window(front_end, program, ratio) as window:
        marked = ()
        for state, cells in GAME:
            for cell in cells[len(marked):]:
                marked += (cell,)
                window.click(cell)
                window.settled(f'cell {cell} marked', shows(window, marked))  # each click arrived
            window.shoot(picture(state), state, shows(window, marked))
    with Window(front_end, program, ratio) as window:
        window.settled('the card dealt', shows(window, ()))
        window.key('Tab')
        window.shoot(picture(FOCUS), 'the focus mark on the card', focus_shows(window))


if __name__ == '__main__':
    main()
