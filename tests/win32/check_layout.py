"""The Windows build's window at 96 dpi, from its own pixels: its frame, the controls'
rectangles as runs of colour, the sunken edges of the free square and of a marked cell, the
clicks that must change nothing, and a resized window that keeps every control in place.

usage: wine_session.sh run PREFIX -- check_layout.py QUORVEL_EXE RESIZE_WINDOW_EXE OUT_DIR"""
import os
import sys

from wine_window import (BACKGROUND, BUTTON_FACE, CARD, DARK_SHADOW, HEADING_POINT, HIGHLIGHT, LAVENDER, LIGHT,
                         SHADOW, SILVER, STRIPES, WHITE, Checks, Program, cell_centre, runs, runs_around)

B, I, N, G, O = STRIPES
# The design's rectangles (tests/support/layout.py): heading, RESET, free square, credit line,
# the hidden centre element, the stripes B..O, and cells 1, 2 and 5 (column B's first, second
# and last).
HEAD, RESET, FREE, CREDIT = CARD.heading.rect, CARD.reset.rect, CARD.free.rect, CARD.credit.rect
HIDDEN = CARD.hidden_centre.rect
STRIPE = [s.rect for s in CARD.stripes]
CELL1, CELL2, CELL5 = CARD.cell(1).rect, CARD.cell(2).rect, CARD.cell(5).rect
WIDTH, HEIGHT, EDGE_WIDTH = CARD.width, CARD.height, CARD.edge

# Points no caption reaches, at the edges of the rectangles.
FRESH_PIXELS = [
    ('window background, top-left corner', (0, 0), BACKGROUND),
    ('heading, top-left pixel', (HEAD.left, HEAD.top), LAVENDER),
    ('heading, bottom-right pixel', (HEAD.right - 1, HEAD.bottom - 1), LAVENDER),
    ('gap between heading and RESET', ((HEAD.right + RESET.left) // 2, HEAD.top + 12), BACKGROUND),
    ('background strip right of RESET', (RESET.right, HEAD.top + 12), BACKGROUND),
    ('background strip right of stripe O', (WIDTH - 1, 300), BACKGROUND),
    ('stripe I covers its overlap with B', (STRIPE[1].left, STRIPE[1].bottom - 1), I),
    ('stripe O covers its overlap with G', (STRIPE[4].left, STRIPE[4].bottom - 1), O),
    ('free square inside its edge', (FREE.left + EDGE_WIDTH + 1, FREE.bottom - EDGE_WIDTH - 2), SILVER),
    ("hidden element's place: heading", (HIDDEN.left + 2, HEAD.bottom - 4), LAVENDER),
    ("hidden element's place: background", (HIDDEN.left + 2, (HEAD.bottom + STRIPE[3].top) // 2), BACKGROUND),
    ("hidden element's place: stripe G", (HIDDEN.left + 2, STRIPE[3].top), G),
    ('credit line, left end', (CREDIT.left, HEIGHT - 1), BUTTON_FACE),
    ('credit line, right end', (CREDIT.right - 1, HEIGHT - 1), BUTTON_FACE),
    ('right of the credit line', (CREDIT.right, HEIGHT - 4), BACKGROUND),
]


def expect_runs(checks, what, pixels, want, around=None):
    """The runs along a line are exactly `want`; with `around`, all between the first and last
    pixel of that fill counts as fill, as a caption may stand on it."""
    got = runs(pixels) if around is None else runs_around(pixels, around)
    checks.expect(got == want, f'{what}:\n  got  {got}\n  want {want}')


def cells_row():
    """Runs across the first row of cells near their foot: each stripe, its cell, the stripe
    again up to the next stripe, which lies in front; background beyond the last."""
    out = [(BACKGROUND, STRIPE[0].left)]
    for column, (stripe, colour) in enumerate(zip(STRIPE, STRIPES), 1):
        cell = CARD.cell(CARD.rules.cell_at(column, 1)).rect
        end = STRIPE[column].left if column < len(STRIPE) else stripe.right
        out += [(colour, cell.left - stripe.left), (WHITE, cell.width), (colour, end - cell.right)]
    return out + [(BACKGROUND, WIDTH - STRIPE[-1].right)]


def sunken(surround, length, fill):
    """Runs across a square with the sunken edge, from 4 pixels before it to 5 after it: the
    shadow and dark shadow lines, the fill, the light and highlight lines."""
    inside = length - 2 * EDGE_WIDTH
    return [(surround, 4), (SHADOW, 1), (DARK_SHADOW, 1), (fill, inside), (LIGHT, 1), (HIGHLIGHT, 1), (surround, 5)]


def check_fresh(checks, image):
    checks.expect((image.width, image.height) == (WIDTH, HEIGHT), f'client area {image.width} x {image.height}')
    checks.pixels(image, FRESH_PIXELS)
    # Stripes: each wider than the pitch, the right-hand one in front; background to the right.
    pitches = [(colour, STRIPE[k + 1].left - STRIPE[k].left) for k, colour in enumerate(STRIPES[:-1])]
    expect_runs(checks, 'across the stripes below the cells', image.row(STRIPE[0].bottom - 3),
                [(BACKGROUND, STRIPE[0].left)] + pitches + [(O, STRIPE[4].width), (BACKGROUND, WIDTH - STRIPE[4].right)])
    expect_runs(checks, 'across the foot of cell row 1', image.row(CELL1.bottom - 1), cells_row())
    # Down column B beside the numbers: heading band, stripe top, five cells, stripe foot.
    column_b = [(B, CELL1.top - STRIPE[0].top)]
    for row in range(1, CARD.rules.rows):
        cell, below = CARD.cell(row).rect, CARD.cell(row + 1).rect
        column_b += [(WHITE, cell.height), (B, below.top - cell.bottom)]
    column_b += [(WHITE, CELL5.height), (B, STRIPE[0].bottom - CELL5.bottom), (BACKGROUND, CREDIT.top - STRIPE[0].bottom)]
    expect_runs(checks, 'down column B, from the stripe to the credit line',
                image.column(CELL1.left + 1, STRIPE[0].top, CREDIT.top), column_b)
    expect_runs(checks, 'down through the heading', image.column(HEAD.left + 2, 0, CELL1.top),
                [(BACKGROUND, HEAD.top), (LAVENDER, HEAD.height), (BACKGROUND, STRIPE[0].top - HEAD.bottom),
                 (B, CELL1.top - STRIPE[0].top)])
    expect_runs(checks, 'across the heading below its caption', image.row(HEAD.bottom - 2, 0, RESET.left),
                [(BACKGROUND, HEAD.left), (LAVENDER, HEAD.width), (BACKGROUND, RESET.left - HEAD.right)])
    # The free square, with its sunken edge inside it, where "free" does not reach.
    expect_runs(checks, 'down the free square', image.column(FREE.left + 3, FREE.top - 4, FREE.bottom + 5),
                sunken(N, FREE.height, SILVER))
    expect_runs(checks, 'across the free square', image.row(FREE.bottom - 4, FREE.left - 4, FREE.right + 5),
                sunken(N, FREE.width, SILVER))
    # The stripes' letters stand in the band above the first row of cells; numbers are drawn.
    for column, stripe in enumerate(STRIPE):
        band = [image.pixel(x, y) for y in range(stripe.top, CELL1.top) for x in range(stripe.left + 10, stripe.left + 63)]
        checks.expect(any(sum(p) < 240 for p in band), f'letter of stripe {CARD.rules.letters[column]} in its band')
    digits = [image.pixel(x, y) for y in range(CELL1.top, CELL1.bottom) for x in range(CELL1.left, CELL1.right)]
    checks.expect(sum(1 for p in digits if sum(p) < 240) > 20, 'cell 1 shows its number')


# Cell 1's first column, which only its edge reaches: the outer line once it is marked.
MARK_PIXEL = (CELL1.left, CELL1.centre()[1])


def check_marked(checks, image):
    # Cell 1 marked: the same square, its sunken edge inside, silver within.
    expect_runs(checks, 'marked cell 1, across its foot', image.row(CELL1.bottom - 3, CELL1.left - 4, CELL1.right + 5),
                sunken(B, CELL1.width, SILVER), SILVER)
    expect_runs(checks, 'marked cell 1, downwards', image.column(CELL1.left + 2, CELL1.top - 4, CELL1.bottom + 5),
                sunken(B, CELL1.height, SILVER), SILVER)
    checks.expect(image.pixel(CELL2.left, CELL2.centre()[1]) == WHITE, 'cell 2 stays unmarked')


# Clicks that have no handler: heading, a stripe's letter band, a stripe between cells, the
# free square, the credit line, the background, element 13's place and the heading's edge.
DEAD_CLICKS = [('heading', (HEAD.left + HEAD.width // 3, HEAD.top + HEAD.height // 2)),
               ('stripe B letter band', (STRIPE[0].centre()[0], (STRIPE[0].top + CELL1.top) // 2)),
               ('stripe I between cells', (STRIPE[1].centre()[0], (CELL1.bottom + CELL2.top) // 2)),
               ('free square', FREE.centre()),
               ('credit line', (CREDIT.left + CREDIT.width // 4, (CREDIT.top + HEIGHT) // 2)),
               ('background right of RESET', ((RESET.right + WIDTH) // 2, HEAD.top + 12)),
               ('background below the stripes', ((STRIPE[4].right + WIDTH) // 2, CREDIT.top)),
               ("element 13's place", (HIDDEN.centre()[0], HEAD.bottom - 1)),
               ("element 13's place over stripe G", (HIDDEN.centre()[0], STRIPE[3].top + 4))]


def main():
    exe, resizer, out_dir = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(out_dir, exist_ok=True)
    checks = Checks('windows layout')
    with Program(exe) as program:
        fresh = program.shot(os.path.join(out_dir, 'fresh.png'), until=lambda i: i.pixel(*HEADING_POINT) == LAVENDER)
        check_fresh(checks, fresh)
        # The standard resizable frame, as Wine asks a window manager for it: resize, move,
        # minimise, maximise and close; border, resize handles, title, system menu, both buttons.
        hints = program.frame_hints()
        checks.expect(hints == (0x3e, 0x7e), f'frame functions and decorations {hints}, want (0x3e, 0x7e)')

        for what, (x, y) in DEAD_CLICKS:
            program.click(x, y)
        after = program.shot(os.path.join(out_dir, 'after-dead-clicks.png'))
        checks.expect(after.rgb == fresh.rgb, 'clicks on the heading, stripes, free square, credit line, '
                      "background and element 13's place change nothing")

        program.click(*cell_centre(1))
        marked = program.shot(os.path.join(out_dir, 'marked.png'), until=lambda i: i.pixel(*MARK_PIXEL) == SHADOW)
        check_marked(checks, marked)

        # Larger: every control where it was, background beyond, the credit line's cut-off foot shown.
        program.resize(resizer, 700, 600)
        # Once the new area is drawn (the X server shows it black until the program paints it);
        # if it never is, the checks below say so.
        grown_png = os.path.join(out_dir, 'grown.png')
        try:
            grown = program.shot(grown_png, until=lambda i: (i.width, i.height) == (700, 600) and
                                 (0, 0, 0) not in (i.pixel(600, 300), i.pixel(100, 480)))
        except RuntimeError:
            grown = program.shot(grown_png, until=lambda i: (i.width, i.height) == (700, 600))
        checks.expect(grown.crop(WIDTH, HEIGHT).rgb == marked.rgb,
                      f'a larger window shows the same {WIDTH} x {HEIGHT} at its top left')
        checks.pixels(grown, [('background right of the layout', (600, 300), BACKGROUND),
                              ('background below the layout', (100, 480), BACKGROUND),
                              ("credit line's last row", (CREDIT.left + CREDIT.width // 4, CREDIT.bottom - 1), BUTTON_FACE),
                              ('below the credit line', (CREDIT.left + CREDIT.width // 4, CREDIT.bottom), BACKGROUND)],
                      'grown: ')
        # Smaller: what still shows is unchanged.
        program.resize(resizer, 300, 200)
        shrunk = program.shot(os.path.join(out_dir, 'shrunk.png'), until=lambda i: (i.width, i.height) == (300, 200))
        checks.expect(shrunk.rgb == marked.crop(300, 200).rgb, 'a smaller window shows the top left of the same layout')
        program.click(*cell_centre(1))
        program.shot(until=lambda i: i.pixel(*MARK_PIXEL) == WHITE)  # cell 1 still answers where it was
    return checks.done()


if __name__ == '__main__':
    sys.exit(main())
