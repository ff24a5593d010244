"""A press on a cell that a deal overtakes, on the Windows build: the left button goes down on
cell 7, RESET deals (Space, Return, keypad Enter, or a screen reader's default action from a
second process), the button comes up on cell 7. The release belongs to the old card: the new
card's cell 7 stays unmarked, and the next click marks as ever.

usage: wine_session.sh run PREFIX -- check_press.py QUORVEL_EXE MSAA_READER_EXE OUT_DIR"""
import os
import subprocess
import sys

from wine_window import (CARD, HEADING_POINT, LAVENDER, RESET_CENTRE, SILVER, WHITE, Checks, Program,
                         cell_centre, cell_corner, xdotool)

CELL = 7
HEADING = HEADING_POINT
# Every cell: from the top left of cell 1 to the bottom right of the last.
GRID = (CARD.cell(1).rect.left, CARD.cell(1).rect.top, CARD.cell(25).rect.right, CARD.cell(25).rect.bottom)


def card_of(image):
    return [image.pixel(x, y) for y in range(GRID[1], GRID[3], 3) for x in range(GRID[0], GRID[2], 3)]


def main():
    exe, reader, out_dir = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(out_dir, exist_ok=True)
    checks = Checks('windows press across a deal')
    deals = {
        'Space': lambda program: xdotool('key', 'space'),
        'Return': lambda program: xdotool('key', 'Return'),
        'KP_Enter': lambda program: xdotool('key', 'KP_Enter'),
        'a screen reader': lambda program: subprocess.run(['wine', reader, 'do', 'RESET'], check=True,
                                                          capture_output=True),
    }
    with Program(exe) as program:
        for step, (name, deal) in enumerate(deals.items(), 1):
            before = card_of(program.shot(until=lambda image: image.pixel(*cell_corner(CELL)) == WHITE))
            program.point(*cell_centre(CELL))
            xdotool('mousedown', '1')
            deal(program)
            try:
                program.shot(until=lambda image: card_of(image) != before)
            except RuntimeError:
                checks.expect(False, f'{name}: no new card was dealt during the press')
            xdotool('mouseup', '1')
            # A click on cell 1, which comes after the release, shows once the release is handled.
            program.click(*cell_centre(1))
            png = os.path.join(out_dir, f'{step}.png')
            try:
                image = program.shot(png, until=lambda image: image.pixel(*cell_corner(1)) == SILVER)
            except RuntimeError:
                checks.expect(False, f'{name}: the click on cell 1 after the release never showed ({png})')
                continue
            checks.expect(image.pixel(*cell_corner(CELL)) == WHITE,
                          f'{name}: released after the deal, cell {CELL} is {image.pixel(*cell_corner(CELL))}, '
                          f'want unmarked ({png})')
            checks.expect(image.pixel(*HEADING) == LAVENDER, f'{name}: heading {image.pixel(*HEADING)}')
            program.click(*RESET_CENTRE)  # RESET, for the next round
    return checks.done()


if __name__ == '__main__':
    sys.exit(main())
