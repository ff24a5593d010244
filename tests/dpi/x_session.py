"""A private X server, the program on it, and photographs of its window."""
import os
import subprocess
import time


class Image:
    """An RGB picture read from a PNG through ImageMagick; pixel(x, y) is an (r, g, b) tuple."""

    def __init__(self, png):
        header = subprocess.run(['/usr/bin/convert', png, '-format', '%w %h', 'info:'],
                                check=True, capture_output=True, text=True).stdout
        self.width, self.height = map(int, header.split())
        self.rgb = subprocess.run(['/usr/bin/convert', png, '-depth', '8', 'rgb:-'],
                                  check=True, capture_output=True).stdout

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])


class XServer:
    """Xvfb on a display number it picks itself; kept alive between clients (-noreset), so
    resources set with xrdb hold for every program started on it."""

    def __init__(self, size='1600x1200x24'):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write_end), '-noreset', '-nolisten', 'tcp', '-screen', '0', size],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            self.process.kill()
            raise RuntimeError('Xvfb did not start')
        self.display = ':' + number

    def env(self, **extra):
        env = {k: v for k, v in os.environ.items() if not k.startswith('QT_')}
        env.update(DISPLAY=self.display, **extra)
        return env

    def run(self, *args, stdin=None):
        return subprocess.run(args, env=self.env(), input=stdin, check=True, capture_output=True, text=True).stdout

    def set_dpi(self, dpi):
        self.run('xrdb', '-merge', stdin=f'Xft.dpi: {dpi}\n')

    def close(self):
        self.process.terminate()
        self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Program:
    """The program on a server, until closed; window is its top-level window's id."""

    def __init__(self, server, executable, **env):
        self.server = server
        self.process = subprocess.Popen([executable], env=server.env(**env),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = None
        for _ in range(100):
            found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--pid', str(self.process.pid)],
                                   env=server.env(), capture_output=True, text=True).stdout.split()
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
            xwd = subprocess.run(['xwd', '-silent', '-id', self.window], env=self.server.env(),
                                 check=True, capture_output=True).stdout
            if xwd == previous:
                subprocess.run(['/usr/bin/convert', 'xwd:-', 'png:' + png], input=xwd, check=True)
                image = Image(png)
                if until(image):
                    return image
            previous = xwd
            time.sleep(0.1)
        raise RuntimeError(f'the window never settled as expected; last seen in {png}')

    def click(self, x, y):
        self.server.run('xdotool', 'mousemove', '--window', self.window, str(x), str(y), 'click', '1')

    def close(self):
        self.process.terminate()
        self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
