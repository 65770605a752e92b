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
# usage: e2e_dungeon.sh VANDROSK VANDROSK_SIM
# Exits 77 (skipped) when the X tools are not installed.
set -u

. "$(dirname "$0")/../../tools/x/game.sh"
game_setup "$1" "$2"
game_display

readonly OUTFIT='^Vandrosk 1\.2 - Select your stuff$'
readonly PANEL='^Status$'
readonly NOTICE='^Encounter$'
readonly FIGHT='^Fighting Screen$'
# The dungeon's own surface, away from every picture, in pixels of its client area.
readonly FLOOR="300 300"

# Starts the game and plays it into the dungeon; sets $dungeon.
start_game() {
    game_start
    wait_for 15 shown "$VERSIONED" || fail "no window named \"Vandrosk $version\""
    local title
    title=$(window_named "$VERSIONED")
    # File > New Game: the menu opens as a window of its own, then its access key.
    open_menu "$title"
    sleep 0.5
    xdotool key n
    wait_for 10 shown "$OUTFIT" || fail "New Game did not show the outfitting screen"
    local outfit
    outfit=$(window_named "$OUTFIT")
    click_control "$outfit" 'Form6.Option1(0)'  # the dagger
    sleep 0.2
    click_control "$outfit" Form6.sendinginfo  # Start Game
    wait_for 10 gone "$OUTFIT" || fail "Start Game did not hide the outfitting screen"
    wait_for 10 shown "$VERSIONED" || fail "Start Game did not show the dungeon"
    dungeon=$(window_named "$VERSIONED")
    [ "$dungeon" != "$title" ] || fail "the title window is still there"
    echo "dungeon window $dungeon"
}

click_quit_label() {
    click_control "$dungeon" Form1.Label1  # "Click here to quit game"
}

# ---- Run 1: into the dungeon ------------------------------------------------------------------
start_game

# The status panel follows the pointer: over the icon it opens, over the floor it closes.
hover_control "$dungeon" Form1.Image10  # the status icon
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
