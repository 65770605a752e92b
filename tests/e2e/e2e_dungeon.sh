#!/bin/bash
# End-to-end walk of the real game under its own Xvfb with a window manager, driven by real keys
# and clicks: File > New Game, the dagger, Start Game; the status panel opens while the pointer
# is over the status icon and closes over the floor; the hero walks with w, a, s and d until an
# encounter notice shows; then "Click here to quit game" ends the game with status 0.
#
# The real game rolls its encounters from the clock, so what the notice announces cannot be
# chosen. About one notice in nine is a find, after which the dungeon is enabled again and the
# quit label is clicked there. The others are monsters: their notice hides the dungeon and opens
# the fight, where the quit label cannot be reached. So the test checks what is certain for any
# notice (it shows, and the dungeon under it refuses the quit label), follows the notice to its
# end, and then:
#   - after a find, quits with the label: the walk and the quit in one run;
#   - after a monster, checks that the dungeon hid for the fight, stops that run (the fight's own
#     ways out are not this test's business), and starts a second game whose enabled dungeon it
#     quits with the label at once.
# Either way the test asserts the same things, in a bounded time, whatever the clock rolls.
#
# usage: e2e_dungeon.sh VANDROSK
# Exits 77 (skipped) when the X tools are not installed.
set -u

game=$1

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
    if [ -n "${DISPLAY:-}" ] && [ -n "$game_pid" ]; then
        echo "windows of the game:"
        for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
            echo "  $w \"$(xdotool getwindowname "$w" 2>/dev/null)\""
        done
    fi
    [ -s "$work/game.log" ] && { echo "game output:"; cat "$work/game.log"; }
    exit 1
}

wait_for() { x_wait_for "$@"; }

# ---- A display of our own, with a window manager ---------------------------------------------
x_start || fail "no display"
echo "display $DISPLAY"
x_start_wm || fail "no window manager"

# ---- Helpers on the game's windows ----------------------------------------------------------
# The shown window of the game with exactly this name (a regular expression), if any.
window_named() {
    xdotool search --all --onlyvisible --pid "$game_pid" --name "$1" 2>/dev/null | head -n1
}
shown() { [ -n "$(window_named "$1")" ]; }
gone() { [ -z "$(window_named "$1")" ]; }
running() { kill -0 "$game_pid" 2>/dev/null && ! grep -q '^State:.*zombie' "/proc/$game_pid/status" 2>/dev/null; }
ended() { ! running; }

# The version as the game prints it ("Vandrosk 1.31"), dots escaped for xdotool's pattern.
version=$("$game" --version 2>/dev/null | sed -n 's/^Vandrosk //p')
[ -n "$version" ] || { echo "FAIL: $game --version printed no version"; exit 1; }
readonly VERSIONED="^Vandrosk ${version//./\\.}\$"  # the title window, later the dungeon window
readonly OUTFIT='^Vandrosk 1\.2 - Select your stuff$'
readonly PANEL='^Status$'
readonly NOTICE='^Encounter$'
readonly FIGHT='^Fighting Screen$'

# Places in the windows, in pixels of the client area (15 twips to a pixel).
readonly DAGGER="215 88"        # Option1(0) of the outfitting screen
readonly START_GAME="244 300"   # sendinginfo
readonly ICON="20 20"           # the dungeon's status icon, Image10
readonly FLOOR="300 300"        # the dungeon's own surface, away from every picture
readonly QUIT_LABEL="596 20"    # "Click here to quit game", Label1

# Starts the game and plays it into the dungeon; sets $dungeon.
start_game() {
    "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    wait_for 15 shown "$VERSIONED" || fail "no window named \"Vandrosk $version\""
    local title
    title=$(window_named "$VERSIONED")
    # File > New Game: the menu opens as a window of its own, then its access key.
    xdotool windowactivate --sync "$title" >/dev/null 2>&1
    xdotool mousemove --window "$title" 15 8 click 1
    sleep 0.5
    xdotool key n
    wait_for 10 shown "$OUTFIT" || fail "New Game did not show the outfitting screen"
    local outfit
    outfit=$(window_named "$OUTFIT")
    xdotool mousemove --window "$outfit" $DAGGER click 1
    sleep 0.2
    xdotool mousemove --window "$outfit" $START_GAME click 1
    wait_for 10 gone "$OUTFIT" || fail "Start Game did not hide the outfitting screen"
    wait_for 10 shown "$VERSIONED" || fail "Start Game did not show the dungeon"
    dungeon=$(window_named "$VERSIONED")
    [ "$dungeon" != "$title" ] || fail "the title window is still there"
    echo "dungeon window $dungeon"
}

click_quit_label() {
    xdotool mousemove --window "$dungeon" $QUIT_LABEL click 1
}

# Waits for the end of the game and checks its status.
expect_end() {
    wait_for 10 ended || fail "the game did not end after $1"
    wait "$game_pid"
    local status=$?
    game_pid=""
    [ "$status" -eq 0 ] || fail "the game ended with status $status after $1"
    echo "the game ended with status 0 after $1"
}

# ---- Run 1: into the dungeon ------------------------------------------------------------------
start_game

# The status panel follows the pointer: over the icon it opens, over the floor it closes.
xdotool mousemove --window "$dungeon" $ICON
wait_for 5 shown "$PANEL" || fail "the pointer over the status icon did not open the panel"
echo "status panel open"
xdotool mousemove --window "$dungeon" $FLOOR
wait_for 5 gone "$PANEL" || fail "the pointer over the floor did not close the panel"
echo "status panel closed"

# ---- The walk: one step at a time until a notice shows ----------------------------------------
# A step meets a notice about once in 25; 800 steps all without one would take odds of about
# one in 10^14.
xdotool windowactivate --sync "$dungeon" >/dev/null 2>&1
keys=(w a s d)
steps=0
while gone "$NOTICE"; do
    ((steps < 800)) || fail "no encounter notice after $steps steps"
    running || fail "the game ended while walking"
    xdotool key "${keys[steps % 4]}"
    steps=$((steps + 1))
    sleep 0.03
done
echo "encounter notice after $steps steps"

# Under the notice the dungeon is disabled: its quit label does nothing.
click_quit_label
sleep 0.3
running || fail "the quit label ended the game while the notice was up"
echo "the quit label is refused while the notice is up"

wait_for 5 gone "$NOTICE" || fail "the notice did not end"
if shown "$VERSIONED"; then
    # A find: the dungeon is back and enabled.
    echo "it was a find"
    click_quit_label
    expect_end "the quit label"
else
    echo "it was a monster"
    wait_for 5 shown "$FIGHT" || fail "after a monster's notice neither the dungeon nor the fight shows"
    shown "$VERSIONED" && fail "the dungeon stayed visible during the fight"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null
    game_pid=""

    # ---- Run 2: the quit label of a dungeon that takes input --------------------------------
    start_game
    click_quit_label
    expect_end "the quit label"
fi
echo "PASS"
