"""A game with the keyboard alone on the Windows build, with real keys, from its pixels: Tab
takes the focus to the card (its number shows the focus mark), the arrows move it over the
hidden centre, Space marks to REACH! and BINGO!, Return and Enter on a number do nothing, a
mouse click leaves the focus where it was, Shift+Tab and Space deal, and Tab comes back to the
same number. A screen reader (msaa_reader.exe events, from a second process) hears each move
as a focus event on the number, named and with its state, and Space's news is only the new
heading: the screen reader speaks the focused number's own new state.

usage: wine_session.sh run PREFIX -- check_keyboard.py QUORVEL_EXE MSAA_READER_EXE OUT_DIR"""
import os
import sys

from check_msaa import Reader, by_rect
from check_news import Events, is_news
from wine_window import (HEADING_POINT, LAVENDER, RED, SILVER, WHITE, YELLOW, Checks, Program, cell_centre,
                         cell_corner, cell_rect)

BLACK = (0, 0, 0)


def ring(index):
    """A point of the focus mark's left line, 2 pixels inside the cell, halfway down."""
    x, y, w, h = cell_rect(index)
    return (x + 2, y + h // 2)


def main():
    exe, reader_exe, out_dir = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(out_dir, exist_ok=True)
    checks = Checks('windows keyboard')
    with Program(exe) as program:
        step = [0]

        def expect(what, *points):
            """Waits until every (point, colour) shows, then checks each."""
            step[0] += 1
            png = os.path.join(out_dir, f'{step[0]:02d}.png')
            try:
                image = program.shot(png, until=lambda i: all(i.pixel(*p) == c for p, c in points))
            except RuntimeError:
                image = program.shot(png)
            for p, c in points:
                checks.expect(image.pixel(*p) == c, f'{what}: {p} is {image.pixel(*p)}, want {c} ({png})')

        key = program.key
        expect('no focus mark at start', (ring(1), WHITE), (HEADING_POINT, LAVENDER))
        at = by_rect(Reader(reader_exe).elements())
        name = {c: at[cell_rect(c)][2] for c in (1, 6, 11, 12, 14)}
        with Events(reader_exe) as events:
            def heard_focus(cell, what, checked=False):
                try:
                    # Windows tells of the window's own focus first (child 0) when it takes it.
                    batch = events.until(lambda e: e.kind == 'focus' and e.child != 0, seconds=10)
                except RuntimeError as error:
                    checks.expect(False, f'{what}: no focus event: {error}')
                    return
                e = batch[-1]
                checks.expect(e.name == name[cell] and e.role == 'checkbutton' and 'focused' in e.states
                              and ('checked' in e.states) == checked,
                              f'{what}: focus on {e.name!r} {e.role} {sorted(e.states)}, want {name[cell]!r}')

            key('Tab')
            expect('Tab: the card takes the focus on cell 1', (ring(1), BLACK))
            heard_focus(1, 'Tab')
            key('Right')
            heard_focus(6, 'Right')
            key('Right')
            heard_focus(11, 'Right again')
            expect('Right twice: cell 11', (ring(11), BLACK), (ring(1), WHITE), (ring(6), WHITE))
            key('space')
            key('Down')
            heard_focus(12, 'Down')
            key('space')
            key('Down')
            heard_focus(14, 'Down over the centre')
            expect('Down goes over the centre', (ring(14), BLACK), (cell_corner(11), SILVER),
                   (cell_corner(12), SILVER))
            key('space')
            expect('three marks through the centre: REACH', (HEADING_POINT, YELLOW))
            try:
                batch = events.until(lambda e: is_news(e) and e.kind == 'namechange' and e.name, seconds=10)
                checks.expect(batch[-1].name == 'REACH!',
                              f'Space to REACH: the news is {batch[-1].name!r}, want only the heading')
                marks = [e.name for e in events.heard if is_news(e) and e.kind == 'namechange' and e.name]
                checks.expect(marks == ['REACH!'], f'Space: the news before REACH was {marks}, want none')
            except RuntimeError as error:
                checks.expect(False, f'Space to REACH: no news: {error}')
        key('Down')
        key('Return')
        key('KP_Enter')
        key('Up')
        expect('Return and Enter on a number do nothing', (ring(14), BLACK), (cell_corner(15), WHITE),
               (cell_corner(11), SILVER), (HEADING_POINT, YELLOW))
        key('Down')
        key('space')
        expect('column N complete: BINGO', (HEADING_POINT, RED))
        program.click(*cell_centre(1))
        expect('a click marks cell 1 and leaves the focus', (cell_corner(1), SILVER), (ring(15), BLACK),
               (ring(1), SILVER))
        key('shift+Tab')
        expect('Shift+Tab: RESET has the focus', (ring(15), SILVER))
        key('space')
        expect('Space on RESET deals', (HEADING_POINT, LAVENDER), (cell_corner(15), WHITE), (cell_corner(1), WHITE))
        key('Tab')
        expect('Tab comes back to the same number', (ring(15), BLACK))
        key('End')
        key('Home')
        expect('End then Home: the row\'s first number', (ring(5), BLACK), (ring(25), WHITE))
        key('space')
        expect('Space marks cell 5', (cell_corner(5), SILVER))
        key('Tab')
        expect('Tab: back to RESET', (ring(5), SILVER))
        key('Return')
        expect('Return on RESET deals', (cell_corner(5), WHITE), (HEADING_POINT, LAVENDER))
    return checks.done()


if __name__ == '__main__':
    sys.exit(main())
