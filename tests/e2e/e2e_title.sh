#!/bin/bash
# End-to-end smoke of the real game: under its own Xvfb with a window manager, the title window
# appears, Help > About Author shows "Coming soon...", the box is answered, and File > Exit ends
# the program with status 0.
#
# usage: e2e_title.sh VANDROSK CLIPBOARD_READER
# Exits 77 (skipped) when the X tools are not installed.
set -u

. "$(dirname "$0")/../../tools/x/game.sh"
game_setup "$1" ""
clipboard=$2
game_display

# ---- The game -----------------------------------------------------------------------------
game_start
wait_for 15 shown "$VERSIONED" || fail "no window named \"Vandrosk $version\""
title=$(window_named "$VERSIONED")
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
    open_menu "$title"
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
expect_end "File > Exit"
echo "PASS"
