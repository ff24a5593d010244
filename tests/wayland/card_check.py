"""Finds the card's client area in a compositor's screenshot and checks that the whole card is
there, drawn at the output's scale: the heading, RESET, the five stripes and 25 cells where
they stand at 96 dpi (column O and the foot not cut), and at scale 2 the captions drawn at the
device's resolution, not a 1x picture blown up.

usage: card_check.py SHOT.png SCALE [--origin X Y] [--marked] [--crop OUT.png X Y W H]
  --origin  where the client area must begin (device pixels); without it, it is found from the
            heading alone
  --marked  the first cell (B, top row) must be marked, and no other
  --crop    also write that part of the shot (device pixels), for the documentation
Prints "origin X Y"; exits 1 when a check fails."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from screen_image import Image, runs  # noqa: E402

BACKGROUND = (224, 224, 224)
LAVENDER = (192, 192, 255)
WHITE = (255, 255, 255)
SILVER = (192, 192, 192)
STRIPES = [(255, 192, 128), (255, 255, 128), (128, 255, 128), (192, 255, 255), (128, 128, 255)]
CELL_LEFTS = [16, 88, 160, 232, 304]
CELL_TOPS = [112, 176, 240, 304, 368]
FREE = (160, 240)


def find_heading(image, scale):
    """The top left corner of the first run of exactly 257 design pixels of lavender."""
    run = bytes(LAVENDER) * (257 * scale)
    start = image.rgb.find(run)
    while start >= 0:
        x, y = start // 3 % image.width, start // 3 // image.width
        if start % 3 == 0 and image.pixel(x - 1, y) != LAVENDER and image.pixel(x + 257 * scale, y) != LAVENDER:
            return x, y
        start = image.rgb.find(run, start + 1)
    return None


def main():
    args = sys.argv[1:]
    png, scale = args[0], int(args[1])
    origin = marked = crop = None
    i = 2
    while i < len(args):
        if args[i] == '--origin':
            origin = (int(args[i + 1]), int(args[i + 2]))
            i += 3
        elif args[i] == '--marked':
            marked = True
            i += 1
        elif args[i] == '--crop':
            crop = args[i + 1:i + 6]
            i += 6
        else:
            sys.exit(f'card_check.py: unknown argument {args[i]}')
    image = Image.read(png)
    failures = []

    def expect(ok, what):
        if not ok:
            failures.append(what)
            print('FAIL:', what)

    heading = find_heading(image, scale)
    if heading is None:
        print(f'FAIL: no heading of {257 * scale} lavender pixels in {png}')
        return 1
    found = (heading[0] - 8 * scale, heading[1] - 8 * scale)
    if origin is None:
        origin = found
    expect(found == origin, f'heading at {heading}: the client area begins at {found}, not {origin}')
    print('origin', *origin)
    ox, oy = origin
    inner = lambda v: int((v + 0.5) * scale)  # device pixel at the middle of design pixel v
    at = lambda x, y: image.pixel(ox + inner(x), oy + inner(y))
    row = lambda y, x0, x1: runs([image.pixel(ox + x, oy + inner(y)) for x in range(x0 * scale, x1 * scale)])
    column = lambda x, y0, y1: runs([image.pixel(ox + inner(x), oy + y) for y in range(y0 * scale, y1 * scale)])
    s = scale

    expect(ox + 374 * s <= image.width and oy + 454 * s <= image.height,
           f'the client area {374 * s} x {454 * s} at {origin} is not inside the {image.width} x {image.height} shot')
    # The client area ends there: beyond it lies the frame, not more of the window's background.
    beyond = (image.pixel(ox + 374 * s, oy + 200 * s), image.pixel(ox + 200 * s, oy + 454 * s))
    expect(BACKGROUND not in beyond, f'the background goes on beyond the 374 x 454 client area: {beyond}')
    # The heading: 8 from the left and top, 257 x 41.
    expect(row(10, 0, 272) == [(BACKGROUND, 8 * s), (LAVENDER, 257 * s), (BACKGROUND, 7 * s)],
           f'across the heading: {row(10, 0, 272)}')
    expect(column(10, 0, 56) == [(BACKGROUND, 8 * s), (LAVENDER, 41 * s), (BACKGROUND, 7 * s)],
           f'down the heading: {column(10, 0, 56)}')
    # RESET: 272 to 369 across, its edges drawn, the window's margin beyond it.
    reset = row(12, 265, 374)
    expect(reset[0] == (BACKGROUND, 7 * s) and reset[-1] == (BACKGROUND, 5 * s)
           and sum(n for _, n in reset[1:-1]) == 97 * s,
           f'across RESET: begins {reset[:2]}, ends {reset[-2:]}')
    # The stripes below the cells, and down column O to the foot of its stripe.
    widths = [72, 72, 72, 72, 73]
    want = [(BACKGROUND, 8 * s)] + [(c, w * s) for c, w in zip(STRIPES, widths)] + [(BACKGROUND, 5 * s)]
    expect(row(430, 0, 374) == want, f'across the stripes: {row(430, 0, 374)}')
    expect(column(366, 49, 454) == [(BACKGROUND, 7 * s), (STRIPES[4], 377 * s), (BACKGROUND, 21 * s)],
           f'down column O: {column(366, 49, 454)}')
    # Each cell's inside, at two corners where no number reaches.
    for left in CELL_LEFTS:
        for top in CELL_TOPS:
            if (left, top) == FREE:
                want = SILVER
            elif marked and (left, top) == (CELL_LEFTS[0], CELL_TOPS[0]):
                want = SILVER
            else:
                want = WHITE
            got = (at(left + 4, top + 4), at(left + 52, top + 52))
            expect(got == (want, want), f'cell at ({left}, {top}): corners {got}, want {want}')
    # Sharp: a caption drawn at the device's resolution has detail finer than one design pixel;
    # a 1x picture blown up is made of whole blocks.
    if s > 1:
        split = 0
        for y in range(oy + 8 * s, oy + 49 * s, s):
            for x in range(ox + 8 * s, ox + 265 * s, s):
                block = {image.pixel(x + dx, y + dy) for dx in range(s) for dy in range(s)}
                split += len(block) > 1
        expect(split > 100, f'the heading has only {split} design pixels of finer detail: blown up, not drawn at x{s}')
    if crop:
        out, x, y, w, h = crop
        subprocess.run(['/usr/bin/convert', png, '-crop', f'{w}x{h}+{x}+{y}', '+repage', '-strip', out], check=True)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
