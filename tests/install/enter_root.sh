#!/usr/bin/env bash
# Runs a command inside a Debian root as a program there sees its system: /proc, /sys, /dev
# and the host's X sockets, and apt's package cache from ARCHIVES. The mounts live in a mount
# namespace of their own, so they end with the command and never show outside it.
# Usage: enter_root.sh ARCHIVES ROOT [CHROOT_OPTION...] -- COMMAND...
# The command's process is this one (exec all the way), so its id is the caller's $!.
set -euo pipefail
# shellcheck disable=SC2016  # the inner script's variables are its own
exec unshare --mount --propagation private -- bash -c '
  set -euo pipefail
  archives=$1 root=$2
  shift 2
  options=()
  while [[ $1 != -- ]]; do options+=("$1"); shift; done
  shift
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --rbind /dev "$root/dev"
  # The X server makes its socket folder at its first start; a root entered before any made it
  # gets it now, as the server would.
  [[ -d /tmp/.X11-unix ]] || install -d -m 1777 /tmp/.X11-unix
  mkdir -p "$root/tmp/.X11-unix"
  mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
  mount --bind "$archives" "$root/var/cache/apt/archives"
  exec chroot "${options[@]}" "$root" "$@"
' enter_root "$@"
