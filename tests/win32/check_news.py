"""What the Windows build tells screen readers unasked, heard from a second process as a screen
reader hears it (msaa_reader.exe events: an out-of-context WinEvent hook) after real clicks:
the mark a click set or took off by the cell's name, with the heading when it changed
("N 44 checked. REACH!"), and after RESET the fresh heading. The news child, the client area's
last MSAA child, an invisible static text, takes each news as its name, after the events of
the changes that made it; before the first click it has none: the first deal is no news.

Two runs, one for each way the news reaches screen readers:
- live region: with uiautomationcore.dll missing (WINEDLLOVERRIDES=uiautomationcore=) the
  program starts all the same, and each news is a name change and then a live-region change
  (EVENT_OBJECT_LIVEREGIONCHANGED) of the news child. Wine 8's own uiautomationcore.dll has no
  UiaRaiseNotificationEvent, so that is what Wine's users get too.
- UI Automation: with a stand-in uiautomationcore.dll that has notifications (uia_stand_in.cpp,
  copied over Wine's in this session's prefix), each news is one notification of the window's
  host provider (kind ActionCompleted, processing All, activity Quorvel.News), and the news
  child's name change, with no live-region change.

usage: wine_session.sh run PREFIX -- check_news.py QUORVEL_EXE MSAA_READER_EXE UIA_STAND_IN_DLL OUT_DIR"""
import os
import queue
import shutil
import subprocess
import sys
import threading
import time
from collections import namedtuple

from check_msaa import Reader, by_rect
from wine_window import HEADING_POINT, LAVENDER, RESET_CENTRE, Checks, Program, cell_centre, cell_rect
TITLE = 'Quorvel ver1.0'
IACCESSIBLE = '{618736E0-3C3D-11CF-810C-00AA00389B71}'
OLEACC_TYPELIB = '{1EA4DBF0-3C3B-11CF-810C-00AA00389B71}'
ACTION_COMPLETED, PROCESS_ALL = '2', '2'  # uiautomationcore.h's NotificationKind, NotificationProcessing

Event = namedtuple('Event', 'kind child count role states name')


def is_news(event):
    return event.child == event.count and 'invisible' in event.states


class Events:
    """The window's events as msaa_reader.exe hears them, from the moment its hook is in place."""

    def __init__(self, reader_exe, seconds=90):
        self.process = subprocess.Popen(['wine', reader_exe, 'events', str(seconds)], stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.heard = []
        line = self._next(time.monotonic() + 20)
        if line != 'ready':
            self.close()
            raise RuntimeError(f'msaa_reader events did not start: {line!r}')

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip('\r\n'))
        self.lines.put(None)

    def _next(self, deadline):
        try:
            return self.lines.get(timeout=max(deadline - time.monotonic(), 0))
        except queue.Empty:
            return None

    def until(self, done, seconds=10):
        """The events heard up to and including the first of which `done` holds."""
        batch = []
        deadline = time.monotonic() + seconds
        while True:
            line = self._next(deadline)
            if line is None:
                raise RuntimeError(f'not heard within {seconds} s; heard {batch}')
            kind, child, count, role, states, name = line.split('\t', 5)
            event = Event(kind, int(child), int(count) if count.isdigit() else -1, role, set(states.split(',')), name)
            batch.append(event)
            self.heard.append(event)
            if done(event):
                return batch

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def wait_for_lines(path, count, seconds=10):
    """The stand-in's log once it has `count` lines (or what it has when time is up)."""
    deadline = time.monotonic() + seconds
    lines = []
    while True:
        if os.path.exists(path):
            with open(path, encoding='utf-8') as log:
                lines = log.read().splitlines()
        if len(lines) >= count or time.monotonic() > deadline:
            return lines
        time.sleep(0.05)


def windows_path(path):
    return 'Z:' + os.path.abspath(path).replace('/', '\\')


def play(checks, run, exe, reader, env, live_region, uia_log=None):
    """One game in a fresh program: clicks, RESET, and the news of each."""
    with Program(exe, env=env) as program:
        program.shot(until=lambda image: image.pixel(*HEADING_POINT) == LAVENDER)
        elements = reader.elements()
        at = by_rect(elements)
        name = {c: at[cell_rect(c)][2] for c in (11, 12, 14, 15)}
        news = elements[-1]
        checks.expect(news[0] == 'statictext' and 'invisible' in news[1] and news[2] == '' and news[4][2:] == (0, 0),
                      f'{run}: the last child is the news child, an invisible static text without news yet: {news}')
        # (what the user does, the news, the change events that come before it)
        steps = [
            (11, f'{name[11]} checked', [('statechange', name[11])]),
            (12, f'{name[12]} checked', [('statechange', name[12])]),
            (14, f'{name[14]} checked. REACH!', [('statechange', name[14]), ('namechange', 'REACH!')]),
            (15, f'{name[15]} checked. BINGO!', [('statechange', name[15]), ('namechange', 'BINGO!')]),
            (15, f'{name[15]} not checked. REACH!', [('statechange', name[15]), ('namechange', 'REACH!')]),
            ('RESET', 'BINGO CARD', [('namechange', 'BINGO CARD')]),
        ]
        told = []
        with Events(reader.exe) as events:
            last = 'liveregion' if live_region else 'namechange'
            for action, text, changes in steps:
                program.click(*(RESET_CENTRE if action == 'RESET' else cell_centre(action)))
                try:
                    batch = events.until(lambda e: is_news(e) and e.kind == last)
                except RuntimeError as error:
                    checks.expect(False, f'{run}: no news after {action} (want {text!r}): {error}')
                    return
                heard = [(e.kind, e.name) for e in batch if is_news(e)]
                want = [('namechange', text), ('liveregion', text)] if live_region else [('namechange', text)]
                checks.expect(heard == want, f'{run}: after {action} the news child {heard}, want {want}')
                told.append(text)
                before = [(e.kind, e.name) for e in batch[:next(i for i, e in enumerate(batch) if is_news(e))]]
                for change in changes:
                    checks.expect(change in before, f'{run}: after {action}, {change} before the news; heard {before}')
            # What was last told can be read again; one more click, on the new card, whose news
            # comes after anything still on its way from the last.
            dealt = reader.elements()
            checks.expect(dealt[-1][2] == told[-1], f'{run}: the news child reads {dealt[-1][2]!r} after RESET')
            told.append(f'{by_rect(dealt)[cell_rect(1)][2]} checked')
            program.click(*cell_centre(1))
            try:
                batch = events.until(lambda e: is_news(e) and e.kind == 'namechange')
                checks.expect(batch[-1].name == told[-1], f'{run}: the news child {batch[-1].name!r}, want {told[-1]!r}')
            except RuntimeError as error:
                checks.expect(False, f'{run}: no news after a click on the new card: {error}')
        live = [e for e in events.heard if e.kind == 'liveregion']
        if live_region:
            checks.expect(all(is_news(e) for e in live), f'{run}: live-region changes of the news child only: {live}')
        else:
            checks.expect(not live, f'{run}: no live-region change beside the notifications: {live}')
            lines = wait_for_lines(uia_log, len(told))
            want = [f'{TITLE}\t{ACTION_COMPLETED}\t{PROCESS_ALL}\t{text}\tQuorvel.News' for text in told]
            checks.expect(lines == want, f'{run}: the notifications {lines}, want {want}')


def main():
    exe, reader_exe, stand_in, out_dir = sys.argv[1:5]
    os.makedirs(out_dir, exist_ok=True)
    checks = Checks('windows screen-reader news')
    reader = Reader(reader_exe)
    overrides = os.environ.get('WINEDLLOVERRIDES', '')

    play(checks, 'live region', exe, reader, {'WINEDLLOVERRIDES': overrides + ';uiautomationcore='}, True)

    system32 = os.path.join(os.environ['WINEPREFIX'], 'drive_c', 'windows', 'system32')
    shutil.copyfile(stand_in, os.path.join(system32, 'uiautomationcore.dll'))
    # Wine 10 describes IAccessible for marshalling by the type library inside its own
    # uiautomationcore.dll, which the stand-in has taken the place of: the interface is pointed
    # back at oleacc's own type library, which describes it too, so that a second process can
    # still read the window.
    subprocess.run(['wine', 'reg', 'add', f'HKCR\\Interface\\{IACCESSIBLE}\\TypeLib', '/ve', '/d', OLEACC_TYPELIB,
                    '/f'], check=True, capture_output=True)
    subprocess.run(['wine', 'reg', 'add', f'HKCR\\Interface\\{IACCESSIBLE}\\TypeLib', '/v', 'Version', '/d', '1.1',
                    '/f'], check=True, capture_output=True)
    log = os.path.join(out_dir, 'notifications.txt')
    if os.path.exists(log):
        os.remove(log)
    env = {'WINEDLLOVERRIDES': overrides + ';uiautomationcore=n', 'UIA_STAND_IN_LOG': windows_path(log)}
    play(checks, 'UI Automation', exe, reader, env, False, log)
    return checks.done()


if __name__ == '__main__':
    sys.exit(main())
