"""Screenshots as the X, Wayland and Wine checks read them: an RGB picture read through
ImageMagick, and runs of equal pixels along a line."""
import subprocess

CONVERT = '/usr/bin/convert'


class Image:
    """An RGB picture; pixel(x, y) is an (r, g, b) tuple, or None outside the picture."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @staticmethod
    def read(source, data=None):
        """The picture in `source` ("FILE.png", or "xwd:-" with the bytes in `data`)."""
        size = subprocess.run([CONVERT, source, '-format', '%w %h', 'info:'], input=data,
                              check=True, capture_output=True).stdout
        width, height = map(int, size.split())
        rgb = subprocess.run([CONVERT, source, '-depth', '8', 'rgb:-'], input=data,
                             check=True, capture_output=True).stdout
        return Image(width, height, rgb)

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def row(self, y, x0=0, x1=None):
        return [self.pixel(x, y) for x in range(x0, self.width if x1 is None else x1)]

    def column(self, x, y0=0, y1=None):
        return [self.pixel(x, y) for y in range(y0, self.height if y1 is None else y1)]

    def crop(self, width, height):
        """The top-left width x height of the picture."""
        rows = [self.rgb[y * self.width * 3:(y * self.width + width) * 3] for y in range(height)]
        return Image(width, height, b''.join(rows))


def runs(pixels):
    """[(colour, length), ...] of consecutive equal pixels."""
    out = []
    for p in pixels:
        if out and out[-1][0] == p:
            out[-1][1] += 1
        else:
            out.append([p, 1])
    return [tuple(r) for r in out]


def runs_around(pixels, inside):
    """runs(pixels), with all between the first and the last run of `inside` counted as one run
    of it: the lines of an edge around a fill, wherever a caption stands on that fill."""
    got = runs(pixels)
    fill = [i for i, (colour, _) in enumerate(got) if colour == inside]
    if not fill:
        return got
    first, last = fill[0], fill[-1]
    return got[:first] + [(inside, sum(n for _, n in got[first:last + 1]))] + got[last + 1:]
