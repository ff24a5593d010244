"""A new desktop colour scheme during a game on the Windows build, as a player's system brings
it (scheme_change.exe: SetSysColors inside the card's process, then WM_SYSCOLORCHANGE): the
credit line, the letters of the heading, stripes and "free", RESET and the sunken edges show
the new colours at once and keep them through a deal; the marks, the heading's colour and the
numbers stay as the game set them. The scheme is put back afterwards.

usage: wine_session.sh run PREFIX -- check_desktop_colours.py QUORVEL_EXE SCHEME_CHANGE_EXE OUT_DIR"""
import os
import subprocess
import sys

from wine_window import (BUTTON_FACE, CARD, DARK_SHADOW, HEADING_POINT, HIGHLIGHT, LAVENDER, LIGHT, SHADOW, SILVER,
                         WHITE, YELLOW, Checks, Program, cell_centre, cell_corner, cell_rect)

BLACK, GREY = (0, 0, 0), (128, 128, 128)
ORIGINAL = {'ButtonFace': BUTTON_FACE, 'ButtonText': BLACK, 'ButtonShadow': SHADOW,
            'ButtonDkShadow': DARK_SHADOW, 'ButtonHilight': HIGHLIGHT, 'ButtonLight': LIGHT}
NEW = {'ButtonFace': (20, 40, 90), 'ButtonText': (250, 200, 20), 'ButtonShadow': (1, 110, 2),
       'ButtonDkShadow': (3, 60, 4), 'ButtonHilight': (5, 6, 250), 'ButtonLight': (7, 8, 180)}
HEADING = HEADING_POINT
CREDIT_BACK = (350, 447)
# Rectangles at 96 dpi: left, top, width, height; stripe B's letter band above the cells, the
# credit line as far as the window reaches.
_B, _CREDIT = CARD.stripes[0].rect, CARD.credit.rect
AREAS = {'heading': CARD.heading.rect.box(), 'stripe letter B': (_B.left, _B.top, _B.width, CARD.cell(1).rect.top - _B.top),
         'free': CARD.free.rect.box(), 'credit line': (_CREDIT.left, _CREDIT.top, _CREDIT.width, CARD.height - _CREDIT.top),
         "RESET's caption": CARD.reset.rect.box()}
FREE = CARD.free.rect.box()


def count(image, rect, colour):
    x0, y0, w, h = rect
    return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w) if image.pixel(x, y) == colour)


def change(tool, scheme):
    args = [f'{name}={",".join(map(str, rgb))}' for name, rgb in scheme.items()]
    return subprocess.run(['wine', tool, *args], capture_output=True, text=True)


def edges(rect):
    """(what, point) of a sunken edge's four lines: outer and inner at the top, at the bottom."""
    x, y, w, h = rect
    mid = x + w // 2
    return [('ButtonShadow', (mid, y)), ('ButtonDkShadow', (mid, y + 1)),
            ('ButtonHilight', (mid, y + h - 1)), ('ButtonLight', (mid, y + h - 2))]


def main():
    exe, tool, out_dir = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(out_dir, exist_ok=True)
    checks = Checks('windows desktop colours')
    marked = (7, 11, 12, 14)
    with Program(exe) as program:
        try:
            for cell in marked:
                program.click(*cell_centre(cell))
            program.shot(until=lambda image: image.pixel(*HEADING) == YELLOW and
                         all(image.pixel(*cell_corner(c)) == SILVER for c in marked))
            done = change(tool, NEW)
            checks.expect(done.returncode == 0, f'scheme_change: {done.stderr.strip()}')
            for step, (what, heading) in enumerate((('the new scheme', YELLOW), ('the next deal', LAVENDER)), 1):
                png = os.path.join(out_dir, f'{step}.png')
                try:
                    image = program.shot(png, until=lambda image: image.pixel(*CREDIT_BACK) == NEW['ButtonFace']
                                         and image.pixel(*HEADING) == heading)
                except RuntimeError:
                    image = program.shot(png)
                checks.expect(image.pixel(*CREDIT_BACK) == NEW['ButtonFace'],
                              f'{what}: credit line {image.pixel(*CREDIT_BACK)}, want {NEW["ButtonFace"]} ({png})')
                checks.expect(image.pixel(280, 14) == NEW['ButtonFace'], f'{what}: RESET face {image.pixel(280, 14)}')
                for area, rect in AREAS.items():
                    checks.expect(count(image, rect, NEW['ButtonText']) > 0, f'{what}: {area} has no new text colour')
                    checks.expect(count(image, rect, BLACK) == 0, f'{what}: {area} still has black text')
                for name, point in edges(FREE) + (edges(cell_rect(7)) if step == 1 else []):
                    checks.expect(image.pixel(*point) == NEW[name], f'{what}: edge {name} at {point}: '
                                  f'{image.pixel(*point)}, want {NEW[name]}')
                # What the game set stays.
                checks.expect(image.pixel(*HEADING) == heading, f'{what}: heading {image.pixel(*HEADING)}')
                checks.expect(count(image, cell_rect(1), BLACK) > 0 and count(image, cell_rect(1), NEW['ButtonText']) == 0,
                              f'{what}: the number of cell 1 is no longer black')
                checks.expect(image.pixel(*cell_corner(1)) == WHITE, f'{what}: cell 1 {image.pixel(*cell_corner(1))}')
                if step == 1:
                    for c in marked:
                        checks.expect(image.pixel(*cell_corner(c)) == SILVER, f'{what}: cell {c} lost its mark')
                        checks.expect(count(image, cell_rect(c), GREY) > 0, f'{what}: cell {c} has no grey number')
                    program.key('space')
        finally:
            restored = change(tool, ORIGINAL)
            checks.expect(restored.returncode == 0, f'scheme_change back: {restored.stderr.strip()}')
    return checks.done()


if __name__ == '__main__':
    sys.exit(main())
