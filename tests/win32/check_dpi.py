"""The Windows build at another resolution, set through the prefix's LogPixels: the client
area is the design's in twips at that dpi, stripes and cells meet in exact runs of colour with
no seam, the sunken edges stay whole, and a click at the scaled middle of a cell marks it.

usage: wine_session.sh run PREFIX --dpi DPI -- check_dpi.py QUORVEL_EXE OUT_DIR DPI"""
import math
import os
import sys

from wine_window import (BACKGROUND, DARK_SHADOW, HIGHLIGHT, LAVENDER, LIGHT, SHADOW, SILVER, STRIPES,
                         WHITE, Checks, Program, cell_centre, runs, runs_around)

EDGE = [SHADOW, DARK_SHADOW, SILVER, LIGHT, HIGHLIGHT]


def main():
    exe, out_dir, dpi = sys.argv[1], sys.argv[2], int(sys.argv[3])
    os.makedirs(out_dir, exist_ok=True)
    ratio = dpi / 96
    px = lambda v: round(v * ratio)  # a 96 dpi coordinate here
    mid = lambda v: math.floor((v + 0.5) * ratio)  # the pixel at the middle of 96 dpi pixel v
    checks = Checks(f'windows {dpi} dpi')

    def colours(what, line, want):
        got = [c for c, _ in runs(line)]
        checks.expect(got == want, f'{what}: colours {got}, want {want}')
        return runs(line)

    def widths(what, got, want, tolerance=1):
        checks.expect(all(abs(n - w) <= tolerance for (_, n), w in zip(got, want)),
                      f'{what}: run lengths {[n for _, n in got]}, want {want} (±{tolerance})')

    def edge(what, line, inside):
        """The lines each side around the fill, whatever caption stands on it."""
        got = runs_around(line, inside)
        if not checks.expect([c for c, _ in got][1:-1] == [SHADOW, DARK_SHADOW, inside, LIGHT, HIGHLIGHT],
                             f'{what}: {got}'):
            return
        lines = [n for c, n in got[1:-1] if c != inside]
        checks.expect(all(1 <= n <= max(1, math.ceil(ratio)) for n in lines), f'{what}: edge line widths {lines}')

    with Program(exe) as program:
        image = program.shot(os.path.join(out_dir, f'window-{dpi}dpi.png'),
                             until=lambda i: i.pixel(px(12), px(46)) == LAVENDER)
        size = (image.width, image.height)
        want = (5610 * dpi / 1440, 6810 * dpi / 1440)
        checks.expect(all(abs(g - w) < 1 for g, w in zip(size, want)), f'client area {size}, want {want}')

        stripes = [BACKGROUND] + STRIPES + [BACKGROUND]
        got = colours('across the stripes below the cells', image.row(mid(430)), stripes)
        widths('stripes', got[1:-1], [72 * ratio] * 4 + [73 * ratio])
        cells = [BACKGROUND] + [c for s in STRIPES for c in (s, WHITE, s)] + [BACKGROUND]
        # The cells' last device row (rectangles end at their twips rounded down), where no
        # number reaches.
        got = colours('across the foot of cell row 1', image.row(math.floor(169 * ratio) - 1), cells)
        widths('cells of row 1', got[2::3], [57 * ratio] * 5)
        for column, stripe in enumerate(STRIPES):
            if column == 2:
                continue  # the free square breaks column N
            got = colours(f'down column {"BINGO"[column]} beside the numbers',
                          image.column(mid(17 + 72 * column), mid(56), mid(432) + 1), [stripe] + [WHITE, stripe] * 5)
            widths(f'cells of column {"BINGO"[column]}', got[1::2], [57 * ratio] * 5)
        edge('down the free square', image.column(mid(163), px(236), px(302)), SILVER)
        edge('across the free square', image.row(mid(293), px(156), px(222)), SILVER)

        program.click(px(cell_centre(1)[0]), px(cell_centre(1)[1]))
        # Marked once the outer line of its edge runs down the cell's first column, where no
        # number reaches.
        marked = program.shot(os.path.join(out_dir, f'marked-{dpi}dpi.png'),
                              until=lambda i: i.pixel(px(16), mid(140)) == SHADOW)
        edge('marked cell 1, across its foot', marked.row(mid(166), px(12), px(78)), SILVER)
        edge('marked cell 1, downwards', marked.column(mid(18), px(108), px(174)), SILVER)
        checks.expect(marked.pixel(px(16), mid(204)) == WHITE, 'cell 2 stays unmarked')
    return checks.done()


if __name__ == '__main__':
    sys.exit(main())
