"""What a screen reader on the desktop gets over AT-SPI: the window's tree, a cell pressed
through its action, and the news of its checked state and of the heading's new caption.
Runs in a private session (atspi_session.py) on the X server in DISPLAY. The news comes the way
the running Qt tells it: its notification object showing anew (Qt 6.4), or an announcement
(Qt 6.8 on); the texts told are the same.

usage: tools/xvfb-session.sh run -- atspi_smoke.py QUORVEL [TREE_DUMP_FILE]"""
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import layout  # noqa: E402
from atspi_session import AccessibilityBus, Program, run_in_session, wait_for  # noqa: E402


def main():
    quorvel, dump_path = sys.argv[1], (sys.argv[2] if len(sys.argv) > 2 else None)
    bus = AccessibilityBus()
    try:
        import pyatspi  # after the bus is up: importing connects to it
        # Listening before the program starts: it reads the listeners as it joins the bus.
        # Each event as (type, the source's name or, for an announcement, its text, detail1).
        heard = []
        pyatspi.Registry.registerEventListener(
            lambda e: heard.append((e.type, e.any_data if e.type == 'object:announcement' else e.source.name,
                                    e.detail1)),
            'object:state-changed:checked', 'object:property-change:accessible-name',
            'object:state-changed:showing', 'object:announcement')
        program = Program(quorvel, bus)
        try:
            return check(program, heard, dump_path)
        finally:
            program.end()
    finally:
        bus.end()


def check(program, heard, dump_path):
    import pyatspi
    from gi.repository import GLib

    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == program.pid:
                return app
        return None

    app = wait_for(application, 'the program on the accessibility bus')
    window = wait_for(lambda: app.childCount and app[0], 'its window')
    children = wait_for(lambda: len(list(window)) == 34 and list(window), 'its 33 shown controls and its news')
    nodes, news = children[:-1], children[-1]

    def showing(node):
        return node.getState().contains(pyatspi.STATE_SHOWING)

    lines = [f'[{window.getRoleName()}] "{window.name}"']
    for node in nodes:
        states = [s for s, flag in (('checked', pyatspi.STATE_CHECKED), ('hidden', None)) if
                  (flag is not None and node.getState().contains(flag)) or (flag is None and not showing(node))]
        actions = node.queryAction() if 'Action' in pyatspi.listInterfaces(node) else None
        names = [actions.getName(i) for i in range(actions.nActions)] if actions else []
        lines.append(f'  [{node.getRoleName()}] "{node.name}"' + ''.join(f' {s}' for s in states) +
                     (f'  actions: {", ".join(names)}' if names else ''))
    lines.append(f'  [{news.getRoleName()}] "{news.name}"' + ('' if showing(news) else ' hidden'))
    if dump_path:
        with open(dump_path, 'w') as out:
            out.write('\n'.join(lines) + '\n')

    card = layout.load()
    failures = []
    checks = []

    def expect(ok, what):
        checks.append(what)
        if not ok:
            failures.append(what)
            print('FAIL:', what)

    expect(window.getRole() == pyatspi.ROLE_FRAME, f'window is a {window.getRoleName()}, want a frame')
    expect(news.getRole() == pyatspi.ROLE_NOTIFICATION and not showing(news), 'news: a notification, not on screen')
    expect(all(showing(n) for n in nodes), 'a control that is not shown is in the tree')
    cells = [n for n in nodes if n.getRole() == pyatspi.ROLE_CHECK_BOX]
    shown_cells = len(card.cells())
    expect(len(cells) == shown_cells, f'{len(cells)} check boxes, want {shown_cells}')
    letters = card.rules.letters
    for node in cells:
        expect(node.getState().contains(pyatspi.STATE_CHECKABLE), f'{node.name} not checkable')
        match = re.fullmatch(f'([{letters}]) (\\d+)', node.name)
        expect(match and int(match.group(2)) in card.rules.numbers[match.group(1)], f'cell named "{node.name}"')
    labels = {n.name for n in nodes if n.getRole() == pyatspi.ROLE_LABEL}
    captions = {card.heading.caption, card.free.caption} | {s.caption for s in card.stripes}
    expect(captions <= labels, f'labels {sorted(labels)}')
    buttons = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    expect(buttons == ['RESET'], f'buttons {buttons}')
    expect(not any(n.getState().contains(pyatspi.STATE_CHECKABLE) for n in nodes if n not in cells),
           'a control that is no cell is checkable')
    heading = next(n for n in nodes if n.name == 'BINGO CARD')

    # The news of a window comes as an announcement from Qt 6.8 on, before that as its
    # notification object showing anew under its new name.
    version = tuple(int(part) for part in app.toolkitVersion.split('.')[:2])
    news_event = 'object:announcement' if version >= (6, 8) else 'object:state-changed:showing'

    # Column N's three cells off the centre make a reach.
    column_n = [n for n in cells if n.name.startswith('N ')]

    def press_all():
        for node in column_n[:3]:
            node.queryAction().doAction(0)
        return False

    deadline = time.monotonic() + 10

    def stop_when_told():
        told = any(name.endswith('REACH!') for t, name, _ in heard if t == news_event)
        if told or time.monotonic() > deadline:
            pyatspi.Registry.stop()
            return False
        return True

    GLib.idle_add(press_all)
    GLib.timeout_add(50, stop_when_told)
    pyatspi.Registry.start()

    for node in column_n[:3]:
        expect(node.getState().contains(pyatspi.STATE_CHECKED), f'{node.name} checked after its press')
        expect(('object:state-changed:checked', node.name, 1) in heard, f'{node.name}: no checked news in {heard}')
    expect(not column_n[3].getState().contains(pyatspi.STATE_CHECKED), f'{column_n[3].name} unpressed, unchecked')
    expect(heading.name == 'REACH!', f'heading reads "{heading.name}"')
    expect(any(t == 'object:property-change:accessible-name' and name == 'REACH!' for t, name, _ in heard),
           f'no news of the heading\'s new caption in {heard}')
    expect(f'{column_n[2].name} checked. REACH!' in [name for t, name, _ in heard if t == news_event],
           f'the news ({news_event}, as Qt {app.toolkitVersion} tells it) did not tell '
           f'"{column_n[2].name} checked. REACH!" in {heard}')

    print(f'atspi: {len(checks) - len(failures)} passed, {len(failures)} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(run_in_session(main))
