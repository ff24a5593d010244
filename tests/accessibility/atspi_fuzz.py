"""Every call any program on the accessibility bus can make is answered at once, and the
program lives. Sent over the real accessibility bus to the application, its frame, a cell, the
heading and RESET: first the calls that once crashed or froze the program, one by one; then
every method of every AT-SPI interface, with boundary values in each argument (0, -1, +-2^31,
the object's text length and one beyond, and seeded random picks of those for the rest), and
Properties.Get, Set and GetAll of every interface with every property name and every method
name. Each call must be answered (a reply or an error) within a generous limit; the program's
peak memory must stay within a small bound. Prints the calls sent per interface, the slowest
answer and the peak memory.

usage: tools/xvfb-session.sh run -- atspi_fuzz.py QUORVEL [SEED]"""
import collections
import itertools
import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import run_in_session, wait_for, with_program  # noqa: E402
from gi.repository import Gio, GLib  # noqa: E402

ROOT = '/org/a11y/atspi/accessible/root'
A = 'org.a11y.atspi.'
PROPERTIES = 'org.freedesktop.DBus.Properties'
LIMIT_MS = 3000        # an answer later than this is a hang
MEMORY_GROWTH_MB = 256  # far below what an unbounded allocation takes (gigabytes)
I32_MIN, I32_MAX = -2 ** 31, 2 ** 31 - 1

# Every AT-SPI method by interface, with the types of its arguments (at-spi2-core's interface
# descriptions), and the properties of each interface with their types.
METHODS = {
    'Accessible': {
        'GetChildAtIndex': 'i', 'GetChildren': '', 'GetIndexInParent': '', 'GetRelationSet': '',
        'GetRole': '', 'GetRoleName': '', 'GetLocalizedRoleName': '', 'GetState': '',
        'GetAttributes': '', 'GetApplication': '', 'GetInterfaces': '', 'GetAccessibleId': ''},
    'Action': {'GetDescription': 'i', 'GetName': 'i', 'GetLocalizedName': 'i', 'GetKeyBinding': 'i',
               'GetActions': '', 'DoAction': 'i'},
    'Application': {'GetLocale': 'u', 'RegisterEventListener': 's', 'DeregisterEventListener': 's',
                    'GetApplicationBusAddress': ''},
    'Component': {
        'Contains': 'iiu', 'GetAccessibleAtPoint': 'iiu', 'GetExtents': 'u', 'GetPosition': 'u',
        'GetSize': '', 'GetLayer': '', 'GetMDIZOrder': '', 'GrabFocus': '', 'GetAlpha': '',
        'SetExtents': 'iiiiu', 'SetPosition': 'iiu', 'SetSize': 'ii', 'ScrollTo': 'u',
        'ScrollToPoint': 'uii'},
    'Text': {
        'GetStringAtOffset': 'iu', 'GetText': 'ii', 'SetCaretOffset': 'i', 'GetTextBeforeOffset': 'iu',
        'GetTextAtOffset': 'iu', 'GetTextAfterOffset': 'iu', 'GetCharacterAtOffset': 'i',
        'GetAttributeValue': 'is', 'GetAttributes': 'i', 'GetDefaultAttributes': '',
        'GetCharacterExtents': 'iu', 'GetOffsetAtPoint': 'iiu', 'GetNSelections': '',
        'GetSelection': 'i', 'AddSelection': 'ii', 'RemoveSelection': 'i', 'SetSelection': 'iii',
        'GetRangeExtents': 'iiu', 'GetBoundedRanges': 'iiiiuuu', 'GetAttributeRun': 'ib',
        'GetDefaultAttributeSet': '', 'ScrollSubstringTo': 'iiu', 'ScrollSubstringToPoint': 'iiuii'},
    'EditableText': {'SetTextContents': 's', 'InsertText': 'isi', 'CopyText': 'ii', 'CutText': 'ii',
                     'DeleteText': 'ii', 'PasteText': 'i'},
    'Table': {
        'GetAccessibleAt': 'ii', 'GetIndexAt': 'ii', 'GetRowAtIndex': 'i', 'GetColumnAtIndex': 'i',
        'GetRowDescription': 'i', 'GetColumnDescription': 'i', 'GetRowExtentAt': 'ii',
        'GetColumnExtentAt': 'ii', 'GetRowHeader': 'i', 'GetColumnHeader': 'i', 'GetSelectedRows': '',
        'GetSelectedColumns': '', 'IsRowSelected': 'i', 'IsColumnSelected': 'i', 'IsSelected': 'ii',
        'AddRowSelection': 'i', 'AddColumnSelection': 'i', 'RemoveRowSelection': 'i',
        'RemoveColumnSelection': 'i', 'GetRowColumnExtentsAtIndex': 'i'},
    'TableCell': {'GetRowColumnSpan': '', 'GetRowHeaderCells': '', 'GetColumnHeaderCells': ''},
    'Value': {},
    'Selection': {'GetSelectedChild': 'i', 'SelectChild': 'i', 'DeselectSelectedChild': 'i',
                  'IsChildSelected': 'i', 'SelectAll': '', 'ClearSelection': '', 'DeselectChild': 'i'},
    'Image': {'GetImageExtents': 'u', 'GetImagePosition': 'u', 'GetImageSize': ''},
    'Hypertext': {'GetNLinks': '', 'GetLink': 'i', 'GetLinkIndex': 'i'},
    'Document': {'GetLocale': '', 'GetAttributeValue': 's', 'GetAttributes': ''},
}
PROPERTY_TYPES = {
    'Accessible': {'Name': 's', 'Description': 's', 'Parent': '(so)', 'ChildCount': 'i', 'Locale': 's',
                   'AccessibleId': 's', 'HelpText': 's'},
    'Action': {'NActions': 'i'},
    'Application': {'ToolkitName': 's', 'Version': 's', 'AtspiVersion': 's', 'Id': 'i'},
    'Text': {'CharacterCount': 'i', 'CaretOffset': 'i'},
    'Table': {'NRows': 'i', 'NColumns': 'i', 'Caption': '(so)', 'Summary': '(so)',
              'NSelectedRows': 'i', 'NSelectedColumns': 'i'},
    'TableCell': {'ColumnSpan': 'i', 'Position': '(ii)', 'RowSpan': 'i', 'Table': '(so)'},
    'Value': {'MinimumValue': 'd', 'MaximumValue': 'd', 'MinimumIncrement': 'd', 'CurrentValue': 'd',
              'Text': 's'},
    'Selection': {'NSelectedChildren': 'i'},
    'Image': {'ImageDescription': 's', 'ImageLocale': 's'},
    'Document': {'CurrentPageNumber': 'i', 'PageCount': 'i'},
}

# The calls that once crashed the program (SIGSEGV) or froze it, by the kind of object sent to.
WORD, SENTENCE, LINE = 1, 3, 5  # AT-SPI's boundary types: WORD_START, SENTENCE_START, LINE_START
SEVEN = [
    ('heading', PROPERTIES, 'Get', '(ss)', (A + 'Text', 'BoundedRanges')),
    ('application', A + 'EditableText', 'CutText', '(ii)', (0, I32_MIN)),
    ('cell', PROPERTIES, 'Get', '(ss)', (A + 'Component', 'AccessibleAtPoint')),
    ('cell', PROPERTIES, 'Get', '(ss)', (A + 'Text', 'RangeExtents')),
    ('cell', PROPERTIES, 'Get', '(ss)', (A + 'Text', 'OffsetAtPoint')),
    ('heading', A + 'Text', 'GetTextAtOffset', '(iu)', ('LENGTH', WORD)),
    ('cell', A + 'Text', 'GetTextAtOffset', '(iu)', ('LENGTH', SENTENCE)),
    ('heading', A + 'Text', 'GetTextAtOffset', '(iu)', ('LENGTH', LINE)),
    ('heading', A + 'Text', 'GetRangeExtents', '(iiu)', (0, 10 ** 8, 0)),
    ('cell', A + 'Text', 'GetRangeExtents', '(iiu)', (0, 10 ** 8, 0)),
    ('button', A + 'EditableText', 'InsertText', '(isi)', (I32_MAX, 'x', 1)),
]


def boundary_values(kind, length):
    """The values tried in an argument of D-Bus type kind, for an object whose text is length long."""
    if kind == 'i':
        return sorted({0, -1, I32_MAX, I32_MIN, length + 1, 10 ** 8} | set(range(length + 1)))
    if kind == 'u':
        return [0, 1, 2, 3, 6, 2 ** 31, 2 ** 32 - 1]
    if kind == 's':
        return ['', 'x', 'org.a11y.atspi.Text', '\u00e9' * 300]
    if kind == 'b':
        return [False, True]
    raise ValueError(kind)


def argument_tuples(signature, length, rng, extra):
    """Each argument through its boundary values with the others at their first; then `extra`
    seeded random picks of all of them at once."""
    if not signature:
        return [()]
    values = [boundary_values(kind, length) for kind in signature]
    tuples = set()
    for position, choices in enumerate(values):
        for value in choices:
            tuples.add(tuple(value if i == position else v[0] for i, v in enumerate(values)))
    everything = 1
    for choices in values:
        everything *= len(choices)
    if everything <= len(tuples) + extra:
        tuples.update(itertools.product(*values))
    else:
        wanted = len(tuples) + extra
        while len(tuples) < wanted:
            tuples.add(tuple(rng.choice(choices) for choices in values))
    return sorted(tuples, key=repr)


def variants(kind):
    """Values of type kind, and of other types, for Properties.Set."""
    samples = [GLib.Variant('i', 0), GLib.Variant('i', -1), GLib.Variant('i', I32_MAX), GLib.Variant('s', ''),
               GLib.Variant('d', float('nan')), GLib.Variant('(so)', ('', '/'))]
    if kind in ('s', 'd', 'i'):
        samples.append(GLib.Variant(kind, {'s': 'x', 'd': 1e308, 'i': I32_MIN}[kind]))
    return samples


def main():
    return with_program(check, int(sys.argv[2]) if len(sys.argv) > 2 else 26)


def peak_memory_mb(pid):
    with open(f'/proc/{pid}/status') as status:
        for line in status:
            if line.startswith('VmHWM:'):
                return int(line.split()[1]) / 1024
    return 0.0


def check(bus, program, seed):
    name = wait_for(program.bus_name, 'the program on the accessibility bus')
    slowest = (0.0, '')
    sent = collections.Counter()
    failures = []

    def call(path, interface, member, signature, args, what):
        """The reply's values or the error's name; a call not answered in time fails the test."""
        nonlocal slowest
        sent[interface.replace(A, '')] += 1
        start = time.monotonic()
        try:
            reply = bus.connection.call_sync(name, path, interface, member,
                                             GLib.Variant(signature, args) if signature != '()' else None,
                                             None, Gio.DBusCallFlags.NONE, LIMIT_MS).unpack()
        except GLib.Error as error:
            reply = Gio.DBusError.get_remote_error(error) or error.message
            if (error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT) or not program.alive()
                    or reply == 'org.freedesktop.DBus.Error.NoReply'):
                raise AssertionError(f'{what}: {interface}.{member}{args}: '
                                     f'{"the program died" if not program.alive() else "no answer"} ({reply})')
        took = (time.monotonic() - start) * 1000
        if took > slowest[0]:
            slowest = (took, f'{what}: {interface}.{member}{args}')
        return reply

    def children(path):
        reply = call(path, A + 'Accessible', 'GetChildren', '()', (), 'setup')
        return [child for _, child in reply[0]] if isinstance(reply, tuple) else []

    def get(path, interface, prop):
        reply = call(path, PROPERTIES, 'Get', '(ss)', (A + interface, prop), 'setup')
        return reply[0] if isinstance(reply, tuple) else None

    def role(path):
        reply = call(path, A + 'Accessible', 'GetRoleName', '()', (), 'setup')
        return reply[0] if isinstance(reply, tuple) else None

    window = wait_for(lambda: (children(ROOT) or [None])[0], 'its window')
    nodes = wait_for(lambda: len(children(window)) == 34 and children(window), 'its controls and its news')
    objects = {
        'application': ROOT, 'frame': window,
        'cell': next(n for n in nodes if role(n) == 'check box'),
        'heading': next(n for n in nodes if get(n, 'Accessible', 'Name') == 'BINGO CARD'),
        'button': next(n for n in nodes if get(n, 'Accessible', 'Name') == 'RESET'),
    }
    lengths = {kind: get(path, 'Text', 'CharacterCount') for kind, path in objects.items()}
    lengths = {kind: n if isinstance(n, int) else 0 for kind, n in lengths.items()}
    memory_before = peak_memory_mb(program.pid)

    only = os.environ.get('QUORVEL_FUZZ_ONLY')  # one of the seven, by its number, to try alone
    for number, (kind, interface, member, signature, args) in enumerate(SEVEN, 1):
        if only and int(only) != number:
            continue
        args = tuple(lengths[kind] if a == 'LENGTH' else a for a in args)
        reply = call(objects[kind], interface, member, signature, args, kind)
        print(f'  {kind}: {interface.replace(A, "")}.{member}{args} -> {reply!r}')
    if only:
        return 0
    if role(window) != 'frame':
        failures.append('the program does not answer after the calls that once stopped it')

    rng = random.Random(seed)
    for kind, path in objects.items():
        length = lengths[kind]
        for interface, methods in METHODS.items():
            for member, signature in methods.items():
                for args in argument_tuples(signature, length, rng, extra=24):
                    call(path, A + interface, member, f'({signature})', args, kind)
        for interface in METHODS:
            names = set(PROPERTY_TYPES.get(interface, {})) | {m[3:] for m in METHODS[interface] if m.startswith('Get')}
            names |= {'', 'x', 'Name' * 100}
            call(path, PROPERTIES, 'GetAll', '(s)', (A + interface,), kind)
            for prop in sorted(names):
                call(path, PROPERTIES, 'Get', '(ss)', (A + interface, prop), kind)
                for value in variants(PROPERTY_TYPES.get(interface, {}).get(prop, 'i')):
                    call(path, PROPERTIES, 'Set', '(ssv)', (A + interface, prop, value), kind)
        if role(window) != 'frame':
            failures.append(f'the program does not answer after the calls to the {kind}')

    # It still serves what it is.
    if get(window, 'Accessible', 'ChildCount') != 34:
        failures.append('the frame no longer has its 34 children')
    if role(objects['cell']) != 'check box' or not get(objects['cell'], 'Accessible', 'Name')[:1] in 'BINGO':
        failures.append('a cell is no longer a named check box')
    peak = peak_memory_mb(program.pid)
    if peak - memory_before > MEMORY_GROWTH_MB:
        failures.append(f'peak memory grew from {memory_before:.0f} MB to {peak:.0f} MB')

    print('atspi fuzz (seed %d): %d calls; by interface: %s' % (
        seed, sum(sent.values()), ', '.join(f'{k} {v}' for k, v in sorted(sent.items()))))
    print(f'atspi fuzz: slowest answer {slowest[0]:.1f} ms ({slowest[1]}); '
          f'peak memory {memory_before:.1f} MB before, {peak:.1f} MB after')
    for failure in failures:
        print('FAIL:', failure)
    return 1 if failures or not program.alive() else 0


if __name__ == '__main__':
    sys.exit(run_in_session(main))
