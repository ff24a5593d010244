"""How many AT-SPI answers a second the program gives under a flood of ordinary calls (a
screen reader's: role, state, name, children, text) from several clients at once, each keeping
many calls in flight. A measure, not a test: it prints answers a second, errors, and the share
of one core the program used, and its CPU time an answer (which does not depend on whether the
program, the clients or the bus daemon set the pace).

usage: tools/xvfb-session.sh run -- atspi_flood.py QUORVEL [SECONDS] [CLIENTS]"""
import multiprocessing
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import AccessibilityBus, Program, run_in_session, session_call, wait_for  # noqa: E402
from gi.repository import Gio, GLib  # noqa: E402

ACCESSIBLE = 'org.a11y.atspi.Accessible'
IN_FLIGHT = 64


def calls_for(path, has_text):
    calls = [(path, ACCESSIBLE, 'GetRole', None), (path, ACCESSIBLE, 'GetState', None),
             (path, 'org.freedesktop.DBus.Properties', 'Get', GLib.Variant('(ss)', (ACCESSIBLE, 'Name'))),
             (path, ACCESSIBLE, 'GetChildren', None)]
    if has_text:
        calls.append((path, 'org.a11y.atspi.Text', 'GetText', GLib.Variant('(ii)', (0, -1))))
    return calls


def client(address, name, paths, seconds, results):
    connection = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    calls = [c for p, has_text in paths for c in calls_for(p, has_text)]
    loop = GLib.MainLoop()
    counts = {'answers': 0, 'errors': 0, 'sent': 0}
    deadline = time.monotonic() + seconds

    def send():
        path, interface, member, args = calls[counts['sent'] % len(calls)]
        counts['sent'] += 1
        connection.call(name, path, interface, member, args, None, Gio.DBusCallFlags.NONE, 10000, None, done)

    def done(conn, result):
        try:
            conn.call_finish(result)
            counts['answers'] += 1
        except GLib.Error as error:
            counts['errors'] += 1
            if counts['errors'] == 1:
                print('first error:', error.message, file=sys.stderr)
        if time.monotonic() < deadline:
            send()
        elif counts['answers'] + counts['errors'] == counts['sent']:
            loop.quit()

    for _ in range(IN_FLIGHT):
        send()
    loop.run()
    results.put((counts['answers'], counts['errors']))


def cpu_seconds(pid):
    with open(f'/proc/{pid}/stat') as stat:
        fields = stat.read().rsplit(')', 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf('SC_CLK_TCK')


def main():
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 5
    clients = int(sys.argv[3]) if len(sys.argv) > 3 else 6
    bus = AccessibilityBus()
    program = Program(sys.argv[1], bus)
    try:
        name = wait_for(program.bus_name, 'the program on the accessibility bus')

        def children(path):
            try:
                reply = bus.connection.call_sync(name, path, ACCESSIBLE, 'GetChildren', None, None,
                                                 Gio.DBusCallFlags.NONE, 5000).unpack()
                return [child for _, child in reply[0]]
            except GLib.Error:
                return []
        root = '/org/a11y/atspi/accessible/root'
        window = wait_for(lambda: (children(root) or [None])[0], 'its window')
        nodes = wait_for(lambda: len(children(window)) == 34 and children(window), 'its controls')

        def has_text(path):
            return 'org.a11y.atspi.Text' in bus.connection.call_sync(
                name, path, ACCESSIBLE, 'GetInterfaces', None, None, Gio.DBusCallFlags.NONE, 5000).unpack()[0]
        paths = [(path, has_text(path)) for path in [root, window] + nodes]
        address = session_call('GetAddress')[0]
        # Spawned, not forked: a fork of a process with GLib's threads running can hang.
        context = multiprocessing.get_context('spawn')
        results = context.Queue()
        workers = [context.Process(target=client, args=(address, name, paths, seconds, results))
                   for _ in range(clients)]
        cpu_before, started = cpu_seconds(program.pid), time.monotonic()
        for w in workers:
            w.start()
        totals = [results.get() for _ in workers]
        elapsed = time.monotonic() - started
        cpu = cpu_seconds(program.pid) - cpu_before
        for w in workers:
            w.join()
        answers, errors = sum(a for a, _ in totals), sum(e for _, e in totals)
        print(f'atspi flood: {answers} answers, {errors} errors in {elapsed:.2f} s: '
              f'{answers / elapsed:.0f} answers/s; the program used {100 * cpu / elapsed:.0f} % of a core, '
              f'{1e6 * cpu / max(answers, 1):.1f} us of its CPU an answer; alive: {program.alive()}')
        return 0 if errors == 0 and program.alive() else 1
    finally:
        program.end()
        bus.end()


if __name__ == '__main__':
    sys.exit(run_in_session(main))
