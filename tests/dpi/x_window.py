"""The program on the X server in DISPLAY (started by tools/xvfb-session.sh run), and
photographs of its window."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import layout  # noqa: E402,F401  (the window's layout, for the checks)
from screen_image import Image, runs, runs_around  # noqa: E402


def env(**extra):
    """The environment for a program on the server in DISPLAY, with no Qt settings of ours."""
    out = {k: v for k, v in os.environ.items() if not k.startswith('QT_')}
    out.update(**extra)
    return out


def run(*args, stdin=None):
    return subprocess.run(args, env=env(), input=stdin, check=True, capture_output=True, text=True).stdout


def set_dpi(dpi):
    """Xft.dpi for the programs started from now on (the server runs with -noreset, so it holds)."""
    run('xrdb', '-merge', stdin=f'Xft.dpi: {dpi}\n')


class Program:
    """The program on the server, until closed; window is its top-level window's id."""

    def __init__(self, executable, **extra_env):
        self.process = subprocess.Popen([executable], env=env(**extra_env),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = None
        for _ in range(100):
            found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--pid', str(self.process.pid)],
                                   env=env(), capture_output=True, text=True).stdout.split()
            if found:
                self.window = found[0]
                break
            time.sleep(0.05)
        if self.window is None:
            self.close()
            raise RuntimeError(f'no window from {executable}')

    def shot(self, png, until=lambda image: True):
        """The window once two photographs in a row agree and `until` holds of the picture."""
        previous = None
        for _ in range(50):
            xwd = subprocess.run(['xwd', '-silent', '-id', self.window], env=env(),
                                 check=True, capture_output=True).stdout
            if xwd == previous:
                subprocess.run(['/usr/bin/convert', 'xwd:-', 'png:' + png], input=xwd, check=True)
                image = Image.read(png)
                if until(image):
                    return image
            previous = xwd
            time.sleep(0.1)
        raise RuntimeError(f'the window never settled as expected; last seen in {png}')

    def click(self, x, y):
        run('xdotool', 'mousemove', '--window', self.window, str(x), str(y), 'click', '1')

    def close(self):
        self.process.terminate()
        self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
