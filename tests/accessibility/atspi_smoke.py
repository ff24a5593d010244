"""What a screen reader on the desktop gets over AT-SPI: the window's tree, a cell pressed
through its action, and the news of its checked state and of the heading's new caption.
Runs in a D-Bus session of its own, with its own runtime directory (where the accessibility
bus puts its socket), on the X server in DISPLAY.

usage: tools/xvfb-session.sh run -- atspi_smoke.py QUORVEL [TREE_DUMP_FILE]"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time


def wait_for(predicate, what, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f'timed out waiting for {what}')


def main():
    if os.environ.get('QUORVEL_ATSPI_SESSION') != '1':
        with tempfile.TemporaryDirectory() as runtime:
            env = dict(os.environ, XDG_RUNTIME_DIR=runtime, QUORVEL_ATSPI_SESSION='1')
            # A group of its own, so that whatever outlives a crash inside goes with it.
            session = subprocess.Popen(['dbus-run-session', '--', sys.executable, __file__] + sys.argv[1:],
                                       env=env, start_new_session=True)
            try:
                return session.wait()
            finally:
                try:
                    os.killpg(session.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
    quorvel = sys.argv[1]
    bus = subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for(lambda: subprocess.run(
            ['dbus-send', '--session', '--print-reply', '--dest=org.a11y.Bus', '/org/a11y/bus',
             'org.a11y.Bus.GetAddress'], capture_output=True).returncode == 0, 'the accessibility bus')
        env = {k: v for k, v in os.environ.items() if not k.startswith('QT_')}
        program = subprocess.Popen([quorvel], env=dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1'),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            return check(program, sys.argv[2] if len(sys.argv) > 2 else None)
        finally:
            program.terminate()
            program.wait()
    finally:
        bus.terminate()
        bus.wait()


def check(program, dump_path):
    import pyatspi  # after the bus is up: importing connects to it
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
    expect(len(cells) == 24, f'{len(cells)} check boxes, want 24')
    for node in cells:
        expect(node.getState().contains(pyatspi.STATE_CHECKABLE), f'{node.name} not checkable')
        match = re.fullmatch(r'([BINGO]) (\d+)', node.name)
        column = 'BINGO'.index(match.group(1)) if match else -1
        expect(match and column * 15 < int(match.group(2)) <= column * 15 + 15, f'cell named "{node.name}"')
    labels = {n.name for n in nodes if n.getRole() == pyatspi.ROLE_LABEL}
    expect({'BINGO CARD', 'free', 'B', 'I', 'N', 'G', 'O'} <= labels, f'labels {sorted(labels)}')
    buttons = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    expect(buttons == ['RESET'], f'buttons {buttons}')
    expect(not any(n.getState().contains(pyatspi.STATE_CHECKABLE) for n in nodes if n not in cells),
           'a control that is no cell is checkable')
    heading = next(n for n in nodes if n.name == 'BINGO CARD')

    # Column N's three cells off the centre make a reach; listen while pressing them.
    heard = []
    pyatspi.Registry.registerEventListener(
        lambda e: heard.append((e.type, e.source.name, e.detail1)),
        'object:state-changed:checked', 'object:property-change:accessible-name',
        'object:state-changed:showing')
    column_n = [n for n in cells if n.name.startswith('N ')]

    def press_all():
        for node in column_n[:3]:
            node.queryAction().doAction(0)
        return False

    deadline = time.monotonic() + 10

    def stop_when_told():
        told = any(name.endswith('REACH!') for t, name, _ in heard if t.endswith('showing'))
        if told or time.monotonic() > deadline:
            pyatspi.Registry.stop()
            return False
        return True

    GLib.timeout_add(500, press_all)  # time for the program to learn of the listener
    GLib.timeout_add(50, stop_when_told)
    pyatspi.Registry.start()

    for node in column_n[:3]:
        expect(node.getState().contains(pyatspi.STATE_CHECKED), f'{node.name} checked after its press')
        expect(('object:state-changed:checked', node.name, 1) in heard, f'{node.name}: no checked news in {heard}')
    expect(not column_n[3].getState().contains(pyatspi.STATE_CHECKED), f'{column_n[3].name} unpressed, unchecked')
    expect(heading.name == 'REACH!', f'heading reads "{heading.name}"')
    expect(any(t == 'object:property-change:accessible-name' and name == 'REACH!' for t, name, _ in heard),
           f'no news of the heading\'s new caption in {heard}')
    expect(('object:state-changed:showing', f'{column_n[2].name} checked. REACH!', 1) in heard,
           f'the news did not show "{column_n[2].name} checked. REACH!" in {heard}')

    print(f'atspi: {len(checks) - len(failures)} passed, {len(failures)} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
