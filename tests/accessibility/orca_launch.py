"""Starts Orca as its own command does, but with a line-buffered debug file (so that a test can
read each spoken line at once) and without the command's search for other Orcas of this user,
which would see, or be seen by, a screen reader that is none of the test's business.

usage: orca_launch.py PREFS_DIR DEBUG_FILE"""
import sys

from orca import debug


def main():
    prefs_dir, debug_path = sys.argv[1:3]
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(debug_path, 'w', buffering=1)
    from orca import orca
    manager = orca.getSettingsManager()
    # No braille display here: asking brlapi for one stalls the start.
    manager.activate(prefs_dir, {'enableBraille': False, 'enableBrailleMonitor': False})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == '__main__':
    sys.exit(main())
