#!/bin/bash
# The whole game by keyboard alone on the real window, watched through a real AT-SPI bus as a
# screen reader watches it (tests/e2e/e2e_keyboard.py): a private Xvfb with openbox, a private
# session bus (dbus-run-session) whose AT-SPI bus the game's Qt joins (QT_ACCESSIBILITY=1).
#
# usage: e2e_keyboard.sh VANDROSK
# Exits 77 (skipped) when the X tools, the session bus or AT-SPI's Python binding are missing.
set -u
game=$1
here=$(dirname "$0")

. "$here/../../tools/x/session.sh"
x_require Xvfb openbox xdotool xprop dbus-run-session
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: python3-pyatspi is not installed"
    exit 77
fi
trap x_stop EXIT
x_start || exit 1
x_start_wm || exit 1
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR=$(mktemp -d)
dbus-run-session -- /usr/bin/python3 "$here/e2e_keyboard.py" "$game"
status=$?
rm -rf "$XDG_RUNTIME_DIR"
exit $status
