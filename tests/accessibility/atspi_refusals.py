"""No call on the accessibility bus can crash the program: calls that Qt's bridge would
mishandle are answered with an error, and the program goes on answering. Sent over the real
accessibility bus to six kinds of object (the application, its frame, a label, a cell, the
RESET button and the news object): the calls known to crash an unguarded bridge, and every
method the bridge describes (its own introspection) called with missing, extra and mistyped
arguments. Well-formed calls still get the bridge's answers.

usage: tools/xvfb-session.sh run -- atspi_refusals.py QUORVEL"""
import os
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import run_in_session, wait_for, with_program  # noqa: E402
from gi.repository import Gio, GLib  # noqa: E402

ROOT = '/org/a11y/atspi/accessible/root'
ACCESSIBLE = 'org.a11y.atspi.Accessible'
PROPERTIES = 'org.freedesktop.DBus.Properties'
TEXT = 'org.a11y.atspi.Text'

# Calls that took an unguarded program down, each from any kind of object.
CRASHERS = [
    (PROPERTIES, 'GetAll', GLib.Variant('(s)', (TEXT,))),
    (PROPERTIES, 'GetAll', GLib.Variant('(s)', (ACCESSIBLE,))),
    (ACCESSIBLE, 'GetChildAtIndex', None),
    (PROPERTIES, 'Get', None),
    (PROPERTIES, 'Get', GLib.Variant('(s)', (ACCESSIBLE,))),
    (TEXT, 'GetText', None),
    (TEXT, 'GetText', GLib.Variant('(i)', (0,))),
    ('org.a11y.atspi.Component', 'Contains', None),
    ('org.a11y.atspi.Action', 'GetName', None),
]

# Arguments of each D-Bus type that are wrong for any method but one taking exactly that.
MISTYPED = {'i': 's', 'u': 's', 's': 'i', 'b': 's', 'v': 'i'}
SAMPLE = {'i': 0, 'u': 0, 's': 'x', 'b': False}


def malformed(signature):
    """Argument tuples that do not match signature: none, one too many, mistyped."""
    cases = []
    if signature:
        cases.append(('no arguments', None))
        wrong = ''.join(MISTYPED.get(c, 'i') for c in signature)
        cases.append((f'"{wrong}"', GLib.Variant(f'({wrong})', tuple(SAMPLE[c] for c in wrong))))
        if len(signature) > 1:
            short = signature[:-1]
            if 'v' not in short:
                cases.append((f'"{short}"', GLib.Variant(f'({short})', tuple(SAMPLE[c] for c in short))))
    extra = 'i' * (len(signature) + 1) if 'v' not in signature else None
    if extra and extra != signature:
        cases.append((f'"{extra}"', GLib.Variant(f'({extra})', tuple(0 for _ in extra))))
    return cases


def main():
    return with_program(check)


def check(bus, program):
    name = wait_for(program.bus_name, 'the program on the accessibility bus')

    def call(path, interface, member, args, timeout=5000):
        """The reply's values, or the error's D-Bus name."""
        try:
            return bus.connection.call_sync(name, path, interface, member, args, None,
                                            Gio.DBusCallFlags.NONE, timeout).unpack()
        except GLib.Error as error:
            return Gio.DBusError.get_remote_error(error) or error.message

    def children(path):
        reply = call(path, ACCESSIBLE, 'GetChildren', None)
        return [child for _, child in reply[0]] if isinstance(reply, tuple) else []

    window = wait_for(lambda: (children(ROOT) or [None])[0], 'its window')
    nodes = wait_for(lambda: len(children(window)) == 34 and children(window), 'its controls and its news')

    def named(path):
        reply = call(path, PROPERTIES, 'Get', GLib.Variant('(ss)', (ACCESSIBLE, 'Name')))
        return reply[0] if isinstance(reply, tuple) else None

    def role(path):
        reply = call(path, ACCESSIBLE, 'GetRoleName', None)
        return reply[0] if isinstance(reply, tuple) else None

    cell = next(n for n in nodes if role(n) == 'check box')
    objects = {
        'application': ROOT, 'frame': window,
        'label': next(n for n in nodes if named(n) == 'BINGO CARD'), 'cell': cell,
        'button': next(n for n in nodes if named(n) == 'RESET'), 'news': nodes[-1],
    }

    failures = []
    sent = 0

    def expect(ok, what):
        if not ok:
            failures.append(what)
            print('FAIL:', what)

    def answers():
        return program.alive() and role(window) == 'frame'

    def refused(kind, path, interface, member, args, how, want):
        nonlocal sent
        sent += 1
        got = call(path, interface, member, args)
        expect(got in want, f'{kind}: {interface}.{member}({how}) answered {got!r}, want one of {want}')
        if not program.alive():
            raise AssertionError(f'the program died of {interface}.{member}({how}) on the {kind}')

    errors = ('org.freedesktop.DBus.Error.InvalidArgs', 'org.freedesktop.DBus.Error.NotSupported')
    for kind, path in objects.items():
        for interface, member, args in CRASHERS:
            refused(kind, path, interface, member, args, args.get_type_string() if args else '', errors)
    expect(answers(), 'the program does not answer after the calls that crashed it')

    for kind, path in objects.items():
        description = call(path, 'org.freedesktop.DBus.Introspectable', 'Introspect', None)
        expect(isinstance(description, tuple), f'{kind}: no introspection: {description!r}')
        if not isinstance(description, tuple):
            continue
        for interface in ElementTree.fromstring(description[0]).findall('interface'):
            if not interface.get('name').startswith(('org.a11y.atspi.', PROPERTIES)):
                continue
            for method in interface.findall('method'):
                signature = ''.join(a.get('type') for a in method.findall('arg') if a.get('direction', 'in') == 'in')
                for how, args in malformed(signature):
                    refused(kind, path, interface.get('name'), method.get('name'), args, how,
                            ('org.freedesktop.DBus.Error.InvalidArgs',))
    expect(answers(), 'the program does not answer after the malformed calls')

    # Well-formed calls reach the bridge as before.
    expect(call(window, ACCESSIBLE, 'GetChildAtIndex', GLib.Variant('(i)', (0,))) == ((name, nodes[0]),),
           'GetChildAtIndex(0) of the frame is not its first control')
    expect(named(cell).startswith(('B ', 'I ', 'N ', 'G ', 'O ')), f'a cell is named {named(cell)!r}')
    text = call(objects['label'], TEXT, 'GetText', GLib.Variant('(ii)', (0, -1)))
    expect(text == ('BINGO CARD',), f'the heading\'s text reads {text!r}')
    expect(call(window, PROPERTIES, 'Get', GLib.Variant('(ss)', (ACCESSIBLE, 'ChildCount'))) == (34,),
           'the frame\'s ChildCount is not 34')

    print(f'atspi refusals: {sent} hostile calls to {len(objects)} kinds of object; '
          f'{len(failures)} failed; the program {"lives" if program.alive() else "died"}')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(run_in_session(main))
