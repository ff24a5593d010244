"""Starts Orca as its own command does, but with a line-buffered debug file (so that a test can
read each spoken line at once) and without the command's search for other Orcas of this user,
which would see, or be seen by, a screen reader that is none of the test's business. Serves
Orca 43 (camelCase settings manager) and Orca 48 (snake_case) alike.

usage: orca_launch.py PREFS_DIR DEBUG_FILE"""
import sys

from orca import debug


def main():
    prefs_dir, debug_path = sys.argv[1:3]
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF  # Orca 43 logs every event otherwise; 48 has no such level
    debug.debugFile = open(debug_path, 'w', buffering=1)
    from orca import orca, settings_manager
    manager = settings_manager.get_manager() if hasattr(settings_manager, 'get_manager') else settings_manager.getManager()
    # No braille display here: asking brlapi for one stalls the start.
    manager.activate(prefs_dir, {'enableBraille': False, 'enableBrailleMonitor': False})
    sys.path.insert(0, manager.get_prefs_dir() if hasattr(manager, 'get_prefs_dir') else manager.getPrefsDir())
    return orca.main()


if __name__ == '__main__':
    sys.exit(main())
