"""The Windows build's window under Wine, on the X server and in the Wine prefix that
wine_session.sh run set up (DISPLAY, WINEPREFIX): starting it, photographing its client area
(Wine without a window manager maps the client area as the X window), real clicks and keys
through XTest, and a checklist that reports every failure before the test fails."""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import layout  # noqa: E402
from screen_image import Image, runs, runs_around  # noqa: E402

# The window as its design table gives it, at 96 dpi (the host build's layout-96.json).
CARD = layout.load()
TITLE = CARD.title
BACKGROUND = CARD.background
BUTTON_FACE = (240, 240, 240)  # desktop.reg
LAVENDER = CARD.looks.fresh.back
YELLOW = CARD.looks.reach.back
RED = CARD.looks.bingo.back
WHITE = CARD.looks.unmarked.back
SILVER = CARD.looks.marked.back
STRIPES = CARD.stripe_colours()
# The sunken edge from the desktop's 3-D colours (desktop.reg): outer then inner line.
SHADOW, DARK_SHADOW = (160, 160, 160), (105, 105, 105)
HIGHLIGHT, LIGHT = (255, 255, 255), (227, 227, 227)


# A point of the heading below and left of its caption; RESET's middle.
HEADING_POINT = (CARD.heading.rect.left + 4, CARD.heading.rect.bottom - 3)
RESET_CENTRE = CARD.reset.rect.centre()


def cell_rect(index):
    """Cell `index` (1..25, column-major) at 96 dpi: left, top, width, height."""
    return CARD.grid_square(index).box()


def cell_centre(index):
    x, y, w, h = cell_rect(index)
    return (x + w // 2, y + h // 2)


def cell_corner(index):
    """A point inside cell `index`'s edge that its number cannot reach (lower left)."""
    x, y, w, h = cell_rect(index)
    return (x + 3, y + h - 4)


def save_xwd(xwd, png):
    subprocess.run(['/usr/bin/convert', 'xwd:-', 'png:' + png], input=xwd, check=True)


def xdotool(*args):
    return subprocess.run(['xdotool', *map(str, args)], check=True, capture_output=True, text=True).stdout


class Program:
    """`wine EXE` with its window shown, until closed; window is the X window's id."""

    def __init__(self, exe, seconds=20, env=None):
        """env: variables to set or change for the program, over the session's."""
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen(['wine', exe], stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log,
                                        env={**os.environ, **(env or {})})
        self.window = None
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and self.process.poll() is None:
            found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', f'^{TITLE}$'],
                                   capture_output=True, text=True).stdout.split()
            if found:
                self.window = found[0]
                break
            time.sleep(0.05)
        if self.window is None:
            self.log.seek(0)
            said = self.log.read().decode(errors='replace')
            status = self.process.poll()
            self.close()
            ended = 'still running' if status is None else f'ended with status {status}'
            raise RuntimeError(f'no window titled {TITLE!r} from {exe} ({ended}); it said: {said}')

    def shot(self, png=None, until=lambda image: True, seconds=5):
        """The client area once two photographs in a row agree and `until` holds of it."""
        previous, image = None, None
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            xwd = subprocess.run(['xwd', '-silent', '-id', self.window], capture_output=True).stdout
            if xwd and xwd == previous:
                image = Image.read('xwd:-', xwd)
                if until(image):
                    if png:
                        save_xwd(xwd, png)
                    return image
            previous = xwd
            time.sleep(0.05)
        if image is not None and png:
            save_xwd(previous, png)
        raise RuntimeError(f'the window never showed what was awaited (last picture: {png})')

    def size(self):
        geometry = dict(line.split('=') for line in xdotool('getwindowgeometry', '--shell', self.window).split())
        return int(geometry['WIDTH']), int(geometry['HEIGHT'])

    def frame_hints(self):
        """(functions, decorations) of the _MOTIF_WM_HINTS Wine gives a window manager."""
        out = subprocess.run(['xprop', '-id', self.window, '_MOTIF_WM_HINTS'], capture_output=True, text=True).stdout
        fields = [int(v, 16) for v in out.split('=')[-1].split(',')] if '=' in out else []
        return tuple(fields[1:3]) if len(fields) >= 3 else None

    def point(self, x, y):
        xdotool('mousemove', '--window', self.window, x, y)

    def click(self, x, y):
        xdotool('mousemove', '--window', self.window, x, y, 'click', '1')

    def key(self, name, at=(371, 300)):
        """A key press with the pointer over the window (which then gets the keys), clear of every control."""
        self.point(*at)
        xdotool('key', name)

    def resize(self, resizer, width, height):
        """A client area of width x height, given through Win32 by resizer (resize_window.exe),
        as a window manager's resize reaches a Windows program. Not through X: Wine 10 passes
        no X-side resize of a window without a window manager on to its Win32 window, which
        keeps its size while the X window's new area stays black, the least Win32 window's
        too; Wine 8 does. The Win32 way is the same on both."""
        subprocess.run(['wine', resizer, str(width), str(height)], check=True, capture_output=True)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait()
        self.log.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Checks:
    def __init__(self, name):
        self.name, self.failures, self.count = name, [], 0

    def expect(self, ok, what):
        self.count += 1
        if not ok:
            self.failures.append(what)
            print('FAIL:', what, flush=True)
        return ok

    def pixels(self, image, cases, step=''):
        """cases: (what, (x, y), colour)."""
        for what, (x, y), colour in cases:
            got = image.pixel(x, y)
            self.expect(got == colour, f'{step}{what} at {x},{y}: {got}, want {colour}')

    def done(self):
        print(f'{self.name}: {self.count - len(self.failures)} passed, {len(self.failures)} failed')
        return 1 if self.failures else 0
