"""Reads or presses a control of the running program over AT-SPI, for the Orca test.

usage: atspi_peek.py PID name OBJECT_INDEX    prints the accessible name of the child at that index
       atspi_peek.py PID press NAME           presses the shown child of that name through its action
       atspi_peek.py PID names                prints every child as ROLE<TAB>NAME
       atspi_peek.py PID clickpoint NAME      prints "X Y", where Orca's flat review clicks the
                                              shown child of that name (one pixel left of its
                                              centre, in screen pixels)"""
import sys

import pyatspi


def window_of(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app[0]
    raise SystemExit(f'no application with pid {pid} on the accessibility bus')


def main():
    pid, command = int(sys.argv[1]), sys.argv[2]
    window = window_of(pid)
    if command == 'names':
        for node in window:
            print(f'{node.getRoleName()}\t{node.name}')
        return 0
    shown = [n for n in window if n.name == sys.argv[3] and n.getState().contains(pyatspi.STATE_SHOWING)]
    if not shown:
        raise SystemExit(f'no shown control named {sys.argv[3]!r}')
    if command == 'press':
        shown[0].queryAction().doAction(0)
        return 0
    if command == 'clickpoint':
        box = shown[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(int(max(box.x, box.x + box.width / 2 - 1)), int(box.y + box.height / 2))
        return 0
    raise SystemExit(f'unknown command {command}')


if __name__ == '__main__':
    sys.exit(main())
