#!/usr/bin/env bash
# Runs one test program on a private X server, bare or under a real window
# manager, so that the dialogs meet what a desktop does to them (frames,
# title-bar buttons, minimising a window's whole group).
#   on_display.sh xvfb|openbox PROGRAM [ARGS...]
set -euo pipefail
mode=$1
shift

fds=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$fds"
}
trap cleanup EXIT

# The server picks a free display and writes its number when it is ready.
mkfifo "$fds/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fds/display" >/dev/null 2>&1 &
xvfb=$!
read -r -t 20 number <"$fds/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"

case "$mode" in
xvfb) ;;
openbox)
  # A private configuration folder, so that no user's openbox settings count.
  XDG_CONFIG_HOME="$fds/config" openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # Managing: the root window names the window manager's check window.
  # A loaded machine may take a while to start it.
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "openbox did not take over the display within 30 seconds" >&2; exit 1; }
  ;;
*)
  echo "usage: on_display.sh xvfb|openbox PROGRAM [ARGS...]" >&2
  exit 2
  ;;
esac

export QT_QPA_PLATFORM=xcb
"$@"
