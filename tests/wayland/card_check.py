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

import layout  # noqa: E402

CARD = layout.load()
BACKGROUND = CARD.background
LAVENDER = CARD.looks.fresh.back
WHITE = CARD.looks.unmarked.back
SILVER = CARD.looks.marked.back
STRIPES = CARD.stripe_colours()
CELL_LEFTS = sorted({c.rect.left for c in CARD.cells()})
CELL_TOPS = sorted({c.rect.top for c in CARD.cells()})
FREE = (CARD.free.rect.left, CARD.free.rect.top)
HEADING, RESET = CARD.heading.rect, CARD.reset.rect


def find_heading(image, scale):
    """The top left corner of the first run of exactly the heading's width of lavender."""
    width = HEADING.width
    run = bytes(LAVENDER) * (width * scale)
    start = image.rgb.find(run)
    while start >= 0:
        x, y = start // 3 % image.width, start // 3 // image.width
        if start % 3 == 0 and image.pixel(x - 1, y) != LAVENDER and image.pixel(x + width * scale, y) != LAVENDER:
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
        print(f'FAIL: no heading of {HEADING.width * scale} lavender pixels in {png}')
        return 1
    found = (heading[0] - HEADING.left * scale, heading[1] - HEADING.top * scale)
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
    width, height = CARD.width, CARD.height
    stripe_b, stripe_o = CARD.stripes[0].rect, CARD.stripes[-1].rect
    stripe_top, stripe_bottom = stripe_o.top, stripe_o.bottom

    expect(ox + width * s <= image.width and oy + height * s <= image.height,
           f'the client area {width * s} x {height * s} at {origin} is not inside the {image.width} x {image.height} shot')
    # The client area ends there: beyond it lies the frame, not more of the window's background.
    beyond = (image.pixel(ox + width * s, oy + 200 * s), image.pixel(ox + 200 * s, oy + height * s))
    expect(BACKGROUND not in beyond, f'the background goes on beyond the {width} x {height} client area: {beyond}')
    # The heading at its rectangle: background to its left and above, and up to RESET and the stripes.
    across = row(HEADING.top + 2, 0, RESET.left)
    expect(across == [(BACKGROUND, HEADING.left * s), (LAVENDER, HEADING.width * s),
                      (BACKGROUND, (RESET.left - HEADING.right) * s)], f'across the heading: {across}')
    down = column(HEADING.left + 2, 0, stripe_top)
    expect(down == [(BACKGROUND, HEADING.top * s), (LAVENDER, HEADING.height * s),
                    (BACKGROUND, (stripe_top - HEADING.bottom) * s)], f'down the heading: {down}')
    # RESET: across its rectangle, its edges drawn, the window's margin beyond it.
    reset = row(RESET.top + 4, HEADING.right, width)
    expect(reset[0] == (BACKGROUND, (RESET.left - HEADING.right) * s) and
           reset[-1] == (BACKGROUND, (width - RESET.right) * s) and sum(n for _, n in reset[1:-1]) == RESET.width * s,
           f'across RESET: begins {reset[:2]}, ends {reset[-2:]}')
    # The stripes below the cells, each covering its overlap with the one to its left, and down
    # column O to the foot of its stripe.
    stripes = [c.rect for c in CARD.stripes]
    widths = [right.left - left.left for left, right in zip(stripes, stripes[1:])] + [stripe_o.width]
    want = ([(BACKGROUND, stripe_b.left * s)] + [(c, w * s) for c, w in zip(STRIPES, widths)] +
            [(BACKGROUND, (width - stripe_o.right) * s)])
    below_cells = stripe_bottom - 3
    expect(row(below_cells, 0, width) == want, f'across the stripes: {row(below_cells, 0, width)}')
    down_o = column(stripe_o.right - 3, HEADING.bottom, height)
    expect(down_o == [(BACKGROUND, (stripe_top - HEADING.bottom) * s), (STRIPES[-1], stripe_o.height * s),
                      (BACKGROUND, (height - stripe_bottom) * s)], f'down column O: {down_o}')
    # Each cell's inside, at two corners where no number reaches.
    side = CARD.cell(1).rect.width
    for left in CELL_LEFTS:
        for top in CELL_TOPS:
            if (left, top) == FREE:
                want = CARD.free.back
            elif marked and (left, top) == (CELL_LEFTS[0], CELL_TOPS[0]):
                want = SILVER
            else:
                want = WHITE
            got = (at(left + 4, top + 4), at(left + side - 5, top + side - 5))
            expect(got == (want, want), f'cell at ({left}, {top}): corners {got}, want {want}')
    # Sharp: a caption drawn at the device's resolution has detail finer than one design pixel;
    # a 1x picture blown up is made of whole blocks.
    if s > 1:
        split = 0
        for y in range(oy + HEADING.top * s, oy + HEADING.bottom * s, s):
            for x in range(ox + HEADING.left * s, ox + HEADING.right * s, s):
                block = {image.pixel(x + dx, y + dy) for dx in range(s) for dy in range(s)}
                split += len(block) > 1
        expect(split > 100, f'the heading has only {split} design pixels of finer detail: blown up, not drawn at x{s}')
    if crop:
        out, x, y, w, h = crop
        subprocess.run(['/usr/bin/convert', png, '-crop', f'{w}x{h}+{x}+{y}', '+repage', '-strip', out], check=True)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
