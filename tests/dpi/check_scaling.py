"""Opens the card window at one resolution on the X server in DISPLAY and checks, from its
photograph, that it is the 96 dpi window scaled by the device pixel ratio: the size, the
stripes and cells with no seam between them, whole sunken edges, a click landing on the
cell under it, and every fixed caption where it stands at 96 dpi.

usage: tools/xvfb-session.sh run -- check_scaling.py QUORVEL OUT_DIR DPI [QT_SCALE_FACTOR]"""
import math
import os
import sys

from x_window import Program, layout, runs, runs_around, set_dpi

# The window at 96 dpi, as its design table gives it: Qt draws it at other resolutions scaled
# by the device pixel ratio.
CARD = layout.load()
BACKGROUND = CARD.background
WHITE = CARD.looks.unmarked.back
SILVER = CARD.looks.marked.back
STRIPES = CARD.stripe_colours()
HEADING, RESET, FREE, CREDIT = CARD.heading.rect, CARD.reset.rect, CARD.free.rect, CARD.credit.rect
CELL_1, CELL_2 = CARD.cell(1).rect, CARD.cell(2).rect


def fixed_captions():
    """Rectangles at 96 dpi (left, top, width, height) of the captions that never change: each
    stripe's letter band above the cells, where the stripe to its right does not cover it; the
    free square inside its edge; the credit line as far as the window reaches."""
    stripes = [s.rect for s in CARD.stripes]
    band = CELL_1.top - stripes[0].top
    widths = [right.left - left.left for left, right in zip(stripes, stripes[1:])] + [stripes[-1].width]
    edge = CARD.edge
    out = {'heading': HEADING.box(), 'RESET': RESET.box()}
    for stripe, rect, width in zip(CARD.stripes, stripes, widths):
        out[f'stripe {stripe.caption}'] = (rect.left, rect.top, width, band)
    out['free'] = (FREE.left + edge, FREE.top + edge, FREE.width - 2 * edge, FREE.height - 2 * edge)
    out['credit line'] = (CREDIT.left, CREDIT.top, CREDIT.width, CARD.height - CREDIT.top)
    return out


# The credit line's lowest three pixels lie below the window.
FIXED_CAPTIONS = fixed_captions()
CAPTION_TOLERANCE = 2  # pixels at 96 dpi: hinting moves glyph edges by a device pixel or so


def ink_box(image, ratio, rect):
    """Bounding box of the dark caption pixels in rect, in 96 dpi pixels from its corner."""
    x, y, w, h = rect
    xs, ys = [], []
    for yy in range(round(y * ratio), min(round((y + h) * ratio), image.height)):
        for xx in range(round(x * ratio), round((x + w) * ratio)):
            r, g, b = image.pixel(xx, yy)
            if 0.299 * r + 0.587 * g + 0.114 * b < 100:
                xs.append(xx)
                ys.append(yy)
    if not xs:
        return None
    return (min(xs) / ratio - x, min(ys) / ratio - y, (max(xs) + 1) / ratio - x, (max(ys) + 1) / ratio - y)


class Checks:
    def __init__(self):
        self.failures = []
        self.count = 0

    def expect(self, ok, what):
        self.count += 1
        if not ok:
            self.failures.append(what)
            print('FAIL:', what)


def check_colours_across(checks, what, line, expected):
    """The run of colours along a line is exactly `expected`: no seam, no stray colour."""
    colours = [c for c, _ in runs(line)]
    checks.expect(colours == expected, f'{what}: colours {colours}, want {expected}')


class Desktop:
    """The desktop's colours as the running style gives them, read from the window at 96 dpi
    (the in-process layout test holds them to the style's palette): the sunken edge from
    outside in along the top and left, and from inside out along the bottom and right, of the
    free square, and the credit line's button face."""

    def __init__(self, reference):
        x = FREE.left + 25
        self.edge_top_left = [reference.pixel(x, FREE.top), reference.pixel(x, FREE.top + 1)]
        self.edge_bottom_right = [reference.pixel(x, FREE.bottom - 2), reference.pixel(x, FREE.bottom - 1)]
        self.button_face = reference.pixel(CREDIT.left, CARD.height - 1)

    def distinct(self):
        """Whether the edge's lines and the fill can be told apart at all."""
        return len(set(self.edge_top_left + self.edge_bottom_right + [SILVER])) == 5


def check_edge(checks, what, line, inside, ratio, desktop):
    """Across a sunken square: outer and inner line each side, whole and in order, around the
    fill (whatever caption stands on it)."""
    got = runs_around(line, inside)
    colours = [c for c, _ in got]
    want = desktop.edge_top_left + [inside] + desktop.edge_bottom_right
    if colours[1:-1] != want:
        checks.expect(False, f'{what}: edge colours {colours}, want {want} between the stripe')
        return
    widest = max(1, math.ceil(ratio))
    lines = [n for c, n in got[1:-1] if c != inside]
    checks.expect(all(1 <= n <= widest for n in lines), f'{what}: edge line widths {lines}')


def painted(ratio):
    """Whether a photograph shows the dealt window: the heading in lavender, in its first
    column, which the caption fit keeps clear of any heading."""
    return lambda image: image.pixel(round(HEADING.left * ratio), round((HEADING.top + 12) * ratio)) == CARD.looks.fresh.back


def main():
    quorvel, out_dir, dpi = sys.argv[1], sys.argv[2], int(sys.argv[3])
    scale_factor = sys.argv[4] if len(sys.argv) > 4 else None
    os.makedirs(out_dir, exist_ok=True)
    tag = f'{dpi}dpi' + (f'-x{scale_factor}' if scale_factor else '')
    checks = Checks()
    env = {'QT_SCALE_FACTOR': scale_factor} if scale_factor else {}

    set_dpi(96)
    with Program(quorvel) as program:
        reference = program.shot(os.path.join(out_dir, 'reference-96dpi.png'), until=painted(1))
    desktop = Desktop(reference)
    checks.expect(desktop.distinct(), f'the edge colours {desktop.edge_top_left + desktop.edge_bottom_right} '
                  'are four of their own, none silver')
    set_dpi(dpi)
    with Program(quorvel, **env) as program:
        ratio = dpi / 96 * (float(scale_factor) if scale_factor else 1)
        image = program.shot(os.path.join(out_dir, f'window-{tag}.png'), until=painted(ratio))
        px = lambda v: round(v * ratio)  # a 96 dpi coordinate on this screen
        inner = lambda v: math.floor((v + 0.5) * ratio)  # the device pixel at the middle of 96 dpi pixel v

        size = (image.width, image.height)
        want_size = (px(CARD.width), px(CARD.height))
        checks.expect(size == want_size, f'window size {size}, want {want_size}')

        # Across the stripes below the cells, between two rows of cells, and through a row
        # of cells at their last device row, below the box that holds their numbers.
        device_row = lambda y: [image.pixel(x, y) for x in range(image.width)]
        row = lambda y: device_row(inner(y))
        stripes = [BACKGROUND] + STRIPES + [BACKGROUND]
        below_cells = CARD.stripes[0].rect.bottom - 3
        check_colours_across(checks, 'below the cells', row(below_cells), stripes)
        check_colours_across(checks, 'between cell rows 1 and 2', row(CELL_1.bottom + 3), stripes)
        cells = [BACKGROUND] + [c for s in STRIPES for c in (s, WHITE, s)] + [BACKGROUND]
        last_cell_row = math.floor(CELL_1.bottom * ratio + 0.5) - 1  # Qt rounds a fill's far side half up
        check_colours_across(checks, 'foot of cell row 1', device_row(last_cell_row), cells)
        down = lambda x, y0, y1: [image.pixel(inner(x), y) for y in range(px(y0), px(y1))]
        centre_column = CARD.rules.place[CARD.rules.centre][0]
        for column, stripe in enumerate(STRIPES, start=1):
            if column == centre_column:
                continue  # the free square's edge and caption break column N's strip
            x = CARD.cell(CARD.rules.cell_at(column, 1)).rect.left + 1
            check_colours_across(checks, f'down column {column} beside the numbers',
                                 down(x, CELL_1.top - 4, below_cells), [stripe] + [WHITE, stripe] * CARD.rules.rows)

        # The free square's edge, down and across where "free" does not reach.
        check_edge(checks, 'free square, downwards', down(FREE.left + 3, FREE.top - 4, FREE.bottom + 4), SILVER, ratio,
                   desktop)
        check_edge(checks, 'free square, across',
                   [image.pixel(x, inner(FREE.bottom - 4)) for x in range(px(FREE.left - 4), px(FREE.right + 4))],
                   SILVER, ratio, desktop)

        # Fixed captions: where they stand at 96 dpi, scaled; the credit line still one line, its foot cut.
        for name, rect in FIXED_CAPTIONS.items():
            want, got = ink_box(reference, 1, rect), ink_box(image, ratio, rect)
            close = want and got and all(abs(a - b) <= CAPTION_TOLERANCE for a, b in zip(want, got))
            checks.expect(close, f'caption of {name} at {got}, at 96 dpi {want}')
        foot = [image.pixel(x, image.height - 1) for x in range(px(CREDIT.left), px(CREDIT.right))]
        checks.expect(BACKGROUND not in foot and desktop.button_face in foot, 'the credit line reaches the window foot')

        # A click at the scaled middle of cell 1 marks that cell: its edge, whole, in its stripe.
        # Marked once the edge's outer line lies along the cell's top, where no number reaches.
        centre_x, centre_y = CELL_1.centre()
        program.click(px(centre_x), px(centre_y))
        marked = program.shot(os.path.join(out_dir, f'marked-{tag}.png'),
                              until=lambda shot: shot.pixel(px(centre_x), px(CELL_1.top)) == desktop.edge_top_left[0])
        check_edge(checks, 'marked cell 1, across its foot',
                   [marked.pixel(x, inner(CELL_1.bottom - 3)) for x in range(px(CELL_1.left - 4), px(CELL_1.right + 4))],
                   SILVER, ratio, desktop)
        check_edge(checks, 'marked cell 1, downwards',
                   [marked.pixel(inner(CELL_1.left + 2), y) for y in range(px(CELL_1.top - 4), px(CELL_1.bottom + 4))],
                   SILVER, ratio, desktop)
        check_colours_across(checks, 'cell 2 stays unmarked',
                             [marked.pixel(inner(CELL_2.left + 1), y) for y in range(px(CELL_2.top - 4), px(CELL_2.bottom + 4))],
                             [STRIPES[0], WHITE, STRIPES[0]])

    passed = checks.count - len(checks.failures)
    print(f'{tag}: {passed} passed, {len(checks.failures)} failed')
    return 1 if checks.failures else 0


if __name__ == '__main__':
    sys.exit(main())
