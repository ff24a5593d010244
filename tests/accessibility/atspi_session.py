"""A private desktop session for the AT-SPI tests: a D-Bus session of its own with its own
runtime and home directories (the accessibility bus puts its socket in the one and keeps its
status in the other), the accessibility bus, and the program on the X server in DISPLAY.

    run_in_session(main)      runs main() inside such a session (a new process group that goes
                              as a whole at the end) and returns its status
    AccessibilityBus()        starts the accessibility bus of the session; .connection is a
                              Gio.DBusConnection to it, .status(name) / .set_status(name, on)
                              read and set its IsEnabled and ScreenReaderEnabled
    Program(path, always_on)  starts the program (with QT_LINUX_ACCESSIBILITY_ALWAYS_ON when
                              always_on); .bus_name() its name on the accessibility bus
    wait_for(predicate, what) polls until predicate() gives a true value, or fails after 10 s"""
import os
import signal
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib


def wait_for(predicate, what, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.02)
    raise AssertionError(f'timed out waiting for {what}')


def run_in_session(main):
    if os.environ.get('QUORVEL_ATSPI_SESSION') == '1':
        return main()
    with tempfile.TemporaryDirectory() as scratch:
        runtime, home = os.path.join(scratch, 'run'), os.path.join(scratch, 'home')
        os.mkdir(runtime, 0o700)
        os.mkdir(home)
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=home, QUORVEL_ATSPI_SESSION='1')
        for name in ('XDG_CONFIG_HOME', 'XDG_CACHE_HOME', 'XDG_DATA_HOME', 'AT_SPI_BUS_ADDRESS'):
            env.pop(name, None)
        # A group of its own, so that whatever outlives a crash inside goes with it; ended with
        # this process even if it is killed outright, and as a group when it is told to end.
        session = subprocess.Popen(['setpriv', '--pdeathsig', 'TERM', '--', 'dbus-run-session', '--',
                                    sys.executable] + sys.argv, env=env, start_new_session=True)
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
        try:
            return session.wait()
        finally:
            try:
                os.killpg(session.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass


def with_program(check, *args):
    """check(bus, program, *args) on the program of argv[1] on a bus of its own; both end after."""
    bus = AccessibilityBus()
    program = Program(sys.argv[1], bus)
    try:
        return check(bus, program, *args)
    finally:
        program.end()
        bus.end()


def session_call(member, args=None, interface='org.a11y.Bus'):
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    return session.call_sync('org.a11y.Bus', '/org/a11y/bus', interface, member, args, None,
                             Gio.DBusCallFlags.NONE, 5000).unpack()


class AccessibilityBus:
    def __init__(self):
        self.process = subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        address = wait_for(self._address, 'the accessibility bus')
        self.connection = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def _address(self):
        try:
            return session_call('GetAddress')[0]
        except GLib.Error:
            return None

    def status(self, name):
        return session_call('Get', GLib.Variant('(ss)', ('org.a11y.Status', name)),
                            'org.freedesktop.DBus.Properties')[0]

    def set_status(self, name, on):
        session_call('Set', GLib.Variant('(ssv)', ('org.a11y.Status', name, GLib.Variant('b', on))),
                     'org.freedesktop.DBus.Properties')

    def bus_call(self, member, args=None):
        return self.connection.call_sync('org.freedesktop.DBus', '/org/freedesktop/DBus',
                                         'org.freedesktop.DBus', member, args, None,
                                         Gio.DBusCallFlags.NONE, 5000).unpack()

    def end(self):
        self.connection.close_sync(None)
        self.process.terminate()
        self.process.wait()


class Program:
    def __init__(self, path, bus, always_on=True):
        self.bus = bus
        env = {k: v for k, v in os.environ.items() if not k.startswith('QT_')}
        if always_on:
            env['QT_LINUX_ACCESSIBILITY_ALWAYS_ON'] = '1'
        self.process = subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pid = self.process.pid

    def bus_name(self):
        """The program's unique name on the accessibility bus, or None."""
        for name in self.bus.bus_call('ListNames')[0]:
            if not name.startswith(':'):
                continue
            try:
                if self.bus.bus_call('GetConnectionUnixProcessID', GLib.Variant('(s)', (name,)))[0] == self.pid:
                    return name
            except GLib.Error:
                pass
        return None

    def alive(self):
        return self.process.poll() is None

    def end(self):
        self.process.terminate()
        self.process.wait()
