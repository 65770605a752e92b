#!/bin/bash
# What a blind player hears: the game played by keyboard alone (xdotool) on the real window with
# Debian's screen reader Orca listening, on a private Xvfb with openbox, a private session bus
# and its AT-SPI bus. Orca runs with speech off (-d speech: speech-dispatcher with no sound card
# hangs it) and logs every line it would say to a debug file; e2e_orca.py plays and reads it.
#
# usage: e2e_orca.sh VANDROSK
# Exits 77 (skipped) when the X tools, the session bus or Orca are missing.
set -u
game=$1
here=$(dirname "$0")

. "$here/../../tools/x/session.sh"
x_require Xvfb openbox xdotool xprop dbus-run-session orca
launcher=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$launcher" ]; then
    echo "SKIP: at-spi2-core's bus launcher is not installed"
    exit 77
fi
trap x_stop EXIT
x_start 1024x768x24 || exit 1
x_start_wm || exit 1
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR=$(mktemp -d)
dbus-run-session -- /usr/bin/python3 "$here/e2e_orca.py" "$game" "$launcher"
status=$?
rm -rf "$XDG_RUNTIME_DIR"
exit $status
