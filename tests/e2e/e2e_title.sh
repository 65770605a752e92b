#!/bin/bash
# End-to-end smoke of the real game: under its own Xvfb with a window manager, the title window
# appears, Help > About Author shows "Coming soon...", the box is answered, and File > Exit ends
# the program with status 0.
#
# usage: e2e_title.sh VANDROSK CLIPBOARD_READER
# Exits 77 (skipped) when the X tools are not installed.
set -u

game=$1
clipboard=$2
# The version as the game prints it ("Vandrosk 1.31"), dots escaped for xdotool's pattern.
version=$("$game" --version 2>/dev/null | sed -n 's/^Vandrosk //p')
[ -n "$version" ] || { echo "FAIL: $game --version printed no version"; exit 1; }
version_pattern=${version//./\\.}

. "$(dirname "$0")/../../tools/x/session.sh"
x_require Xvfb openbox xdotool xprop timeout

work=$(mktemp -d)
game_pid=""

cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    x_stop
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    if [ -n "${DISPLAY:-}" ]; then
        echo "windows of the game:"
        for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
            echo "  $w \"$(xdotool getwindowname "$w" 2>/dev/null)\""
        done
    fi
    [ -s "$work/game.log" ] && { echo "game output:"; cat "$work/game.log"; }
    exit 1
}

wait_for() { x_wait_for "$@"; }

x_start || fail "no display"
echo "display $DISPLAY"
x_start_wm || fail "no window manager"

# ---- The game -----------------------------------------------------------------------------
"$game" >"$work/game.log" 2>&1 &
game_pid=$!

title_window() { xdotool search --onlyvisible --name "^Vandrosk $version_pattern\$" 2>/dev/null | head -n1; }
has_title() { [ -n "$(title_window)" ]; }
wait_for 15 has_title || fail "no window named \"Vandrosk $version\""
title=$(title_window)
echo "title window $title"

# The windows of the game that are shown, other than the title window.
other_windows() {
    for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
        [ "$w" != "$title" ] && echo "$w"
    done
}

has_other_window() { [ -n "$(other_windows)" ]; }

# Opens the title window's menu bar at its first menu (File); `right` more presses of the
# Right key move to the next menus, then `key` picks the item by its access key.
menu() {
    local right=$1 key=$2
    xdotool windowactivate --sync "$title" >/dev/null 2>&1
    xdotool mousemove --window "$title" 15 8 click 1
    # The menu pops up as a window of its own.
    wait_for 5 has_other_window || fail "the File menu did not open"
    for ((i = 0; i < right; i++)); do xdotool key Right; done
    sleep 0.3
    xdotool key "$key"
}

# ---- Help > About Author ------------------------------------------------------------------
menu 1 a
modal_box() {
    for w in $(other_windows); do
        if xprop -id "$w" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MODAL; then
            echo "$w"
            return 0
        fi
    done
    return 1
}
wait_for 10 modal_box >/dev/null || fail "no message box after Help > About Author"
box=$(modal_box)
echo "box window $box \"$(xdotool getwindowname "$box")\""

# The box copies its text on Ctrl+C, as the classic desktop's boxes do.
xdotool windowactivate --sync "$box" >/dev/null 2>&1
xdotool key ctrl+c
sleep 0.3
text=$(timeout 10 "$clipboard" 2>/dev/null)
echo "$text" | grep -qx "Coming soon..." || fail "the box does not say \"Coming soon...\": $text"
echo "box says \"Coming soon...\""

xdotool key Return
box_gone() { ! xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -qx "$box"; }
wait_for 10 box_gone || fail "the box stayed after Enter"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended after answering the box"

# ---- File > Exit --------------------------------------------------------------------------
menu 0 e
ended() { ! kill -0 "$game_pid" 2>/dev/null; }
if ! wait_for 10 ended; then
    fail "the game did not end after File > Exit"
fi
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "PASS: the game ended with status 0"
