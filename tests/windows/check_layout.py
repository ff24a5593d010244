"""The Windows build's window at 96 dpi, from its own pixels: its frame, the controls'
rectangles as runs of colour, the sunken edges of the free square and of a marked cell, the
clicks that must change nothing, and a resized window that keeps every control in place.

usage: wine_session.sh run PREFIX -- check_layout.py QUORVEL_EXE RESIZE_WINDOW_EXE OUT_DIR"""
import os
import sys

from wine_window import (BACKGROUND, BUTTON_FACE, DARK_SHADOW, HIGHLIGHT, LAVENDER, LIGHT, SHADOW,
                         SILVER, STRIPES, WHITE, Checks, Program, cell_centre, runs, runs_around)

B, I, N, G, O = STRIPES
EDGE = [SHADOW, DARK_SHADOW, SILVER, LIGHT, HIGHLIGHT]

# Points no caption reaches, at the edges of the rectangles.
FRESH_PIXELS = [
    ('window background, top-left corner', (0, 0), BACKGROUND),
    ('heading, top-left pixel', (8, 8), LAVENDER),
    ('heading, bottom-right pixel', (264, 48), LAVENDER),
    ('gap between heading and RESET', (268, 20), BACKGROUND),
    ('background strip right of RESET', (369, 20), BACKGROUND),
    ('background strip right of stripe O', (373, 300), BACKGROUND),
    ('stripe I covers its overlap with B', (80, 432), I),
    ('stripe O covers its overlap with G', (296, 432), O),
    ('free square inside its edge', (163, 293), SILVER),
    ("hidden element's place: heading", (250, 45), LAVENDER),
    ("hidden element's place: background", (250, 52), BACKGROUND),
    ("hidden element's place: stripe G", (250, 56), G),
    ('credit line, left end', (16, 453), BUTTON_FACE),
    ('credit line, right end', (352, 453), BUTTON_FACE),
    ('right of the credit line', (353, 450), BACKGROUND),
]


def expect_runs(checks, what, pixels, want, around=None):
    """The runs along a line are exactly `want`; with `around`, all between the first and last
    pixel of that fill counts as fill, as a caption may stand on it."""
    got = runs(pixels) if around is None else runs_around(pixels, around)
    checks.expect(got == want, f'{what}:\n  got  {got}\n  want {want}')


def cells_row():
    """Runs across a row of cells near their foot: each stripe, its cell, the stripe again."""
    out = [(BACKGROUND, 8)]
    for stripe in STRIPES:
        out += [(stripe, 8), (WHITE, 57), (stripe, 7)]
    out[-1] = (O, 8)
    return out + [(BACKGROUND, 5)]


def check_fresh(checks, image):
    checks.expect((image.width, image.height) == (374, 454), f'client area {image.width} x {image.height}')
    checks.pixels(image, FRESH_PIXELS)
    # Stripes: 73 wide on a pitch of 72, the right-hand one in front; background to the right.
    expect_runs(checks, 'across the stripes below the cells', image.row(430),
                [(BACKGROUND, 8), (B, 72), (I, 72), (N, 72), (G, 72), (O, 73), (BACKGROUND, 5)])
    expect_runs(checks, 'across the foot of cell row 1', image.row(168), cells_row())
    # Down column B beside the numbers: heading band, stripe top, five cells, stripe foot.
    expect_runs(checks, 'down column B, from the stripe to the credit line', image.column(17, 56, 440),
                [(B, 56)] + [(WHITE, 57), (B, 7)] * 4 + [(WHITE, 57), (B, 8), (BACKGROUND, 7)])
    expect_runs(checks, 'down through the heading', image.column(10, 0, 112),
                [(BACKGROUND, 8), (LAVENDER, 41), (BACKGROUND, 7), (B, 56)])
    expect_runs(checks, 'across the heading below its caption', image.row(47, 0, 272),
                [(BACKGROUND, 8), (LAVENDER, 257), (BACKGROUND, 7)])
    # The free square: 57 x 57 with a two-pixel sunken edge inside it, where "free" does not reach.
    expect_runs(checks, 'down the free square', image.column(163, 236, 302),
                [(N, 4), (SHADOW, 1), (DARK_SHADOW, 1), (SILVER, 53), (LIGHT, 1), (HIGHLIGHT, 1), (N, 5)])
    expect_runs(checks, 'across the free square', image.row(293, 156, 222),
                [(N, 4), (SHADOW, 1), (DARK_SHADOW, 1), (SILVER, 53), (LIGHT, 1), (HIGHLIGHT, 1), (N, 5)])
    # The stripes' letters stand in the band above the first row of cells; numbers are drawn.
    for column, x0 in enumerate((8, 80, 152, 224, 296)):
        band = [image.pixel(x, y) for y in range(56, 112) for x in range(x0 + 10, x0 + 63)]
        checks.expect(any(sum(p) < 240 for p in band), f'letter of stripe {"BINGO"[column]} in its band')
    digits = [image.pixel(x, y) for y in range(112, 169) for x in range(16, 73)]
    checks.expect(sum(1 for p in digits if sum(p) < 240) > 20, 'cell 1 shows its number')


# Cell 1's first column, which only its edge reaches: the outer line once it is marked.
MARK_PIXEL = (16, 140)


def check_marked(checks, image):
    # Cell 1 marked: the same 57 x 57 square, its sunken edge inside, silver within.
    expect_runs(checks, 'marked cell 1, across its foot', image.row(166, 12, 78),
                [(B, 4), (SHADOW, 1), (DARK_SHADOW, 1), (SILVER, 53), (LIGHT, 1), (HIGHLIGHT, 1), (B, 5)], SILVER)
    expect_runs(checks, 'marked cell 1, downwards', image.column(18, 108, 174),
                [(B, 4), (SHADOW, 1), (DARK_SHADOW, 1), (SILVER, 53), (LIGHT, 1), (HIGHLIGHT, 1), (B, 5)], SILVER)
    checks.expect(image.pixel(16, 204) == WHITE, 'cell 2 stays unmarked')


# Clicks that have no handler: heading, a stripe's letter band, a stripe between cells, the
# free square, the credit line, the background, element 13's place and the heading's edge.
DEAD_CLICKS = [('heading', (100, 30)), ('stripe B letter band', (44, 80)), ('stripe I between cells', (116, 172)),
               ('free square', (188, 268)), ('credit line', (100, 447)), ('background right of RESET', (371, 20)),
               ('background below the stripes', (370, 440)), ("element 13's place", (256, 48)),
               ("element 13's place over stripe G", (256, 60))]


def main():
    exe, resizer, out_dir = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(out_dir, exist_ok=True)
    checks = Checks('windows layout')
    with Program(exe) as program:
        fresh = program.shot(os.path.join(out_dir, 'fresh.png'), until=lambda i: i.pixel(12, 46) == LAVENDER)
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
        checks.expect(grown.crop(374, 454).rgb == marked.rgb, 'a larger window shows the same 374 x 454 at its top left')
        checks.pixels(grown, [('background right of the layout', (600, 300), BACKGROUND),
                              ('background below the layout', (100, 480), BACKGROUND),
                              ("credit line's last row", (100, 456), BUTTON_FACE),
                              ('below the credit line', (100, 457), BACKGROUND)], 'grown: ')
        # Smaller: what still shows is unchanged.
        program.resize(resizer, 300, 200)
        shrunk = program.shot(os.path.join(out_dir, 'shrunk.png'), until=lambda i: (i.width, i.height) == (300, 200))
        checks.expect(shrunk.rgb == marked.crop(300, 200).rgb, 'a smaller window shows the top left of the same layout')
        program.click(*cell_centre(1))
        program.shot(until=lambda i: i.pixel(*MARK_PIXEL) == WHITE)  # cell 1 still answers where it was
    return checks.done()


if __name__ == '__main__':
    sys.exit(main())
