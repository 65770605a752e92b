#!/bin/bash
# End-to-end: a window of the game destroyed by another program (`xdotool windowclose` destroys
# the X window outright; it is not a close request). The game takes it as the player closing the
# window, and never runs on with nothing to see:
#   - the title window: closing it ends the game, so the program exits with status 0;
#   - the outfitting screen, which has no close button: it stays, so it gets a new window, and
#     the game goes on from it (Start Game shows the dungeon);
#   - the dungeon window: closing it leaves the game, so the program exits with status 0;
#   - a message box (Help > About Author): it counts as answered, so the title window takes
#     input again and its own loss ends the game.
#
# usage: e2e_window_lost.sh VANDROSK VANDROSK_SIM
# Exits 77 (skipped) when the X tools are not installed.
set -u

. "$(dirname "$0")/../../tools/x/game.sh"
game_setup "$1" "$2"
game_display

readonly OUTFIT='^Vandrosk 1\.2 - Select your stuff$'

start() {
    game_start
    wait_for 15 shown "$VERSIONED" || fail "no window named \"Vandrosk $version\""
    title=$(window_named "$VERSIONED")
}

# ---- The title window destroyed -------------------------------------------------------------
start
xdotool windowclose "$title"
expect_end "the title window was destroyed"

# ---- The outfitting screen destroyed, then the dungeon --------------------------------------
start
open_menu "$title"
sleep 0.5
xdotool key n
wait_for 10 shown "$OUTFIT" || fail "New Game did not show the outfitting screen"
outfit=$(window_named "$OUTFIT")
xdotool windowclose "$outfit"
# A window of the game's own comes back in its place.
has_new_outfit() { local w; w=$(window_named "$OUTFIT"); [ -n "$w" ] && [ "$w" != "$outfit" ]; }
wait_for 10 has_new_outfit || fail "the outfitting screen did not come back after it was destroyed"
running || fail "the game ended when the outfitting screen was destroyed"
outfit=$(window_named "$OUTFIT")
echo "outfitting screen back as window $outfit"
click_control "$outfit" 'Form6.Option1(0)'  # the dagger
sleep 0.2
click_control "$outfit" Form6.sendinginfo  # Start Game
wait_for 10 gone "$OUTFIT" || fail "Start Game did not hide the new outfitting window"
wait_for 10 shown "$VERSIONED" || fail "Start Game did not show the dungeon"
dungeon=$(window_named "$VERSIONED")
echo "dungeon window $dungeon"
xdotool windowclose "$dungeon"
expect_end "the dungeon window was destroyed"

# ---- A message box destroyed ----------------------------------------------------------------
start
other_windows() {
    for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
        [ "$w" != "$title" ] && echo "$w"
    done
}
modal_box() {
    for w in $(other_windows); do
        if xprop -id "$w" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MODAL; then
            echo "$w"
            return 0
        fi
    done
    return 1
}
has_other_window() { [ -n "$(other_windows)" ]; }
open_menu "$title"
wait_for 5 has_other_window || fail "the File menu did not open"
xdotool key Right
sleep 0.3
xdotool key a
wait_for 10 modal_box >/dev/null || fail "no message box after Help > About Author"
box=$(modal_box)
echo "box window $box"
xdotool windowclose "$box"
sleep 0.5
running || fail "the game ended when its box was destroyed"
# With the box still open behind the scenes, the title's close would be refused.
xdotool windowclose "$title"
expect_end "the box, then the title window were destroyed"
echo "PASS"
