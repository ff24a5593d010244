"""A screen reader's press on RESET deals at once: a cell pressed right after it, by the screen
reader or with the mouse, is marked on the new card and stays marked. Over the real
accessibility bus, on the X server in DISPLAY (the mouse through xdotool).

usage: tools/xvfb-session.sh run -- atspi_reset_then_cell.py QUORVEL"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import run_in_session, wait_for, with_program  # noqa: E402
from gi.repository import Gio, GLib  # noqa: E402

ROOT = '/org/a11y/atspi/accessible/root'
ACCESSIBLE = 'org.a11y.atspi.Accessible'
CHECKED = 4  # AT-SPI's state number


def main():
    return with_program(check)


def check(bus, program):
    name = wait_for(program.bus_name, 'the program on the accessibility bus')

    def call(path, interface, member, args=None):
        return bus.connection.call_sync(name, path, interface, member, args, None,
                                        Gio.DBusCallFlags.NONE, 5000).unpack()

    def prop(path, interface, what):
        return call(path, 'org.freedesktop.DBus.Properties', 'Get', GLib.Variant('(ss)', (interface, what)))[0]

    def children(path):
        try:
            return [child for _, child in call(path, ACCESSIBLE, 'GetChildren')[0]]
        except GLib.Error:  # not served yet
            return []

    window = wait_for(lambda: (children(ROOT) or [None])[0], 'its window')
    nodes = wait_for(lambda: len(children(window)) == 34 and children(window), 'its controls')
    cells = [n for n in nodes if call(n, ACCESSIBLE, 'GetRoleName')[0] == 'check box']
    reset = next(n for n in nodes if prop(n, ACCESSIBLE, 'Name') == 'RESET')
    heading = next(n for n in nodes if prop(n, ACCESSIBLE, 'Name') == 'BINGO CARD')

    def card():
        return [prop(c, ACCESSIBLE, 'Name') for c in cells]

    def checked(cell):
        low, _ = call(cell, ACCESSIBLE, 'GetState')[0]
        return bool(low & (1 << CHECKED))

    def press(path):
        actions = [action.lower() for action, _, _ in call(path, 'org.a11y.atspi.Action', 'GetActions')[0]]
        return call(path, 'org.a11y.atspi.Action', 'DoAction', GLib.Variant('(i)', (actions.index('press'),)))

    def click(cell):
        x, y, width, height = call(cell, 'org.a11y.atspi.Component', 'GetExtents', GLib.Variant('(u)', (0,)))[0]
        subprocess.run(['xdotool', 'mousemove', '--sync', str(x + width // 2), str(y + height // 2), 'click', '1'],
                       check=True, timeout=10)

    failures = []
    for how, cell, mark in (('a screen reader', cells[0], press), ('the mouse', cells[7], click),
                            ('a screen reader', cells[20], press)):
        old = card()
        press(reset)
        mark(cell)
        # The deal has come (and, with the mouse, the click has): the mark is on the new card.
        try:
            wait_for(lambda: card() != old and checked(cell), f'{how}\'s mark on the new card')
        except AssertionError as error:
            failures.append(f'RESET, then {how} on {old[cells.index(cell)]}: {error}')
            continue
        marked = [c for c in cells if checked(c)]
        if marked != [cell] or prop(heading, ACCESSIBLE, 'Name') != 'BINGO CARD':
            failures.append(f'after RESET and {how}: marked {marked}, heading {prop(heading, ACCESSIBLE, "Name")!r}')
        press(reset)  # a clean card for the next round
        wait_for(lambda: not any(checked(c) for c in cells), 'a clean card')

    for failure in failures:
        print('FAIL:', failure)
    print(f'RESET then a cell: {3 - len(failures)} of 3 marks on the new card')
    return 1 if failures or not program.alive() else 0


if __name__ == '__main__':
    sys.exit(run_in_session(main))
