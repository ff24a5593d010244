"""The typical game on the Windows build with real clicks and keys, from its pixels: three
marks through the centre give REACH! on yellow, the fourth BINGO! on red, RESET deals afresh;
a click that makes neither keeps REACH!; a quick second click takes a mark off; Space, Return
and keypad Enter fire RESET, which has the focus from the start.

usage: wine_session.sh run PREFIX -- check_game.py QUORVEL_EXE OUT_DIR"""
import os
import sys

from wine_window import (HEADING_POINT, LAVENDER, RED, RESET_CENTRE, SILVER, WHITE, YELLOW, Checks, Program,
                         cell_centre, cell_corner)

HEADING = HEADING_POINT  # below and left of its caption
BACKGROUND_POINT = (371, 300)  # the window's background, clear of every control
NAMES = {LAVENDER: 'lavender', YELLOW: 'yellow', RED: 'red', WHITE: 'white', SILVER: 'silver'}


class Game:
    def __init__(self, program, checks, out_dir):
        self.program, self.checks, self.out_dir, self.step = program, checks, out_dir, 0

    def expect(self, what, heading, marked=(), unmarked=()):
        """Waits for the heading's colour and the cells' looks, then checks them all."""
        def shown(image):
            return (image.pixel(*HEADING) == heading and all(image.pixel(*cell_corner(c)) == SILVER for c in marked)
                    and all(image.pixel(*cell_corner(c)) == WHITE for c in unmarked))
        self.step += 1
        png = os.path.join(self.out_dir, f'{self.step:02d}.png')
        try:
            image = self.program.shot(png, until=shown)
        except RuntimeError:
            image = self.program.shot(png)
        got = image.pixel(*HEADING)
        self.checks.expect(got == heading, f'{what}: heading {NAMES.get(got, got)}, want {NAMES[heading]} ({png})')
        for c in marked:
            self.checks.expect(image.pixel(*cell_corner(c)) == SILVER, f'{what}: cell {c} marked')
        for c in unmarked:
            self.checks.expect(image.pixel(*cell_corner(c)) == WHITE, f'{what}: cell {c} unmarked')
        return image

    def click(self, cell):
        self.program.click(*cell_centre(cell))


def main():
    exe, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    checks = Checks('windows game')
    line_n = (11, 12, 14, 15)
    with Program(exe) as program:
        game = Game(program, checks, out_dir)
        game.expect('fresh card', LAVENDER, unmarked=line_n)

        game.click(11)
        game.click(12)
        game.expect('two marks', LAVENDER, marked=(11, 12))
        game.click(14)
        game.expect('three marks through the centre', YELLOW, marked=(11, 12, 14))
        game.click(15)
        game.expect('column N complete', RED, marked=line_n)
        program.click(*RESET_CENTRE)
        game.expect('RESET', LAVENDER, unmarked=line_n)

        # The latch: with REACH! showing, taking a mark off leaves it.
        for cell in (11, 12, 14):
            game.click(cell)
        game.expect('REACH again on the new card', YELLOW, marked=(11, 12, 14))
        # A plain second click, never half of a double click however quickly it follows: a click
        # on the background, which does nothing, comes between.
        program.click(*BACKGROUND_POINT)
        game.click(14)
        game.expect('a click that makes neither keeps REACH', YELLOW, marked=(11, 12), unmarked=(14,))
        # A quick second click on a cell takes its mark off again.
        game.click(1)
        game.click(1)
        game.expect('a double click on cell 1', YELLOW, marked=(11, 12), unmarked=(1, 14))

        # The keys, with the pointer over the background: RESET has the focus.
        for key in ('space', 'Return', 'KP_Enter'):
            program.key(key)
            game.expect(f'{key} on RESET', LAVENDER, unmarked=(11, 12))
            for cell in (11, 12, 14):
                game.click(cell)
            game.expect(f'REACH after {key}', YELLOW, marked=(11, 12, 14))
        # Other keys do nothing.
        program.key('a')
        program.key('F5')
        program.key('Escape')
        game.expect('other keys', YELLOW, marked=(11, 12, 14))
    return checks.done()


if __name__ == '__main__':
    sys.exit(main())
