#!/usr/bin/env bash
# The X server going away under the running program ends it within seconds, by an
# exit of its own rather than a signal, and leaves no core dump.
# Usage: x_server_dies.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../../tools/xvfb-session.sh"
catch_cores

xvfb_start
program_start "$program"
xvfb_stop

if ! program_wait_exit 10; then
  echo "the program still runs 10 s after its X server went away"
  exit 1
fi
status=$PROGRAM_STATUS
failures=0
if ((status > 128)); then
  echo "the program was ended by signal $((status - 128)); it said:"
  cat "$PROGRAM_LOG"
  failures=1
fi
cores=$(cores_left)
[[ -z $cores ]] || { echo "core dump left: $cores"; failures=1; }
((failures == 0)) && echo "X server gone: the program exited with status $status: $(tail -n 1 "$PROGRAM_LOG")"
exit $failures
