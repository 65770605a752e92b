#!/bin/bash
# Play recorded on the real window replays on virtual time to the same values: the real game
# under its own Xvfb and openbox with --record, driven by xdotool (real keys and clicks), then
# its recording run by vandrosk-sim script, whose closing `expect` lines compare every value of
# the game with where the session ended.
#
# usage: e2e_record.sh VANDROSK VANDROSK_SIM SESSION
#   SESSION: walk   outfitting, a few steps, the quit label
#            fight  outfitting with the hidden bonus, steps until a monster comes, the whole
#                   fight by Attack, then the end of the game
# Exits 77 (skipped) when the X tools are not installed.
set -u
. "$(dirname "$0")/../../tools/x/game.sh"
game_setup "$1" "$2"
session=$3

keep() { [ -n "${E2E_KEEP:-}" ] && cp "$work/session.vds" "$E2E_KEEP"; }
game_on_fail() {
    [ -s "$work/session.vds" ] && { echo "recording (last lines):"; tail -n 30 "$work/session.vds"; keep; }
}

game_display
game_start --record "$work/session.vds"

window() { window_named "$1"; }
has() { shown "$1"; }
# click WINDOW FORM.CONTROL: a left click in the middle of the control.
click() {
    click_control "$1" "$2"
    sleep 0.15
}

wait_for 15 has "$VERSIONED" || fail "no title window"
title=$(window "$VERSIONED")
open_menu "$title"
sleep 0.55
xdotool key n  # New Game
wait_for 10 has 'Select your stuff' || fail "no outfitting screen"
shop=$(window 'Select your stuff')

if [ "$session" = fight ]; then
    # The crossbow, behind the hidden hot spot's panel, paid with the hidden bonus.
    click "$shop" Form6.Label6
    click "$shop" Form6.opennew
    click "$shop" Form6.Label7
    sleep 0.7               # two quick clicks would be a double click, which labels ignore
    click "$shop" Form6.Label7
    click "$shop" 'Form6.Option1(5)'
    # The rest on attack, so that the fight is short whatever monster comes.
    for ((i = 0; i < 11; i++)); do
        click "$shop" Form6.plusatt
        sleep 0.4
    done
else
    click "$shop" Form6.plusstr
    click "$shop" 'Form6.Option1(0)'
fi
click "$shop" Form6.sendinginfo  # Start Game
wait_for 10 has "$VERSIONED" || fail "no dungeon window"
dungeon=$(window "$VERSIONED")
xdotool windowactivate --sync "$dungeon" >/dev/null 2>&1

if [ "$session" = walk ]; then
    for k in a a w w w d s; do
        xdotool key "$k"
        sleep 0.1
    done
    sleep 2  # a notice, if one came, ends
    # A fight may have come: Esc and Yes leave the game; else the quit label.
    if has '^Fighting Screen$'; then
        fight=$(window '^Fighting Screen$')
        xdotool windowactivate --sync "$fight" >/dev/null 2>&1
        xdotool key Escape
        sleep 0.5
        xdotool key Return  # Yes, leave the game
    else
        dungeon=$(window "$VERSIONED")
        [ -n "$dungeon" ] || fail "the dungeon window went"
        click "$dungeon" Form1.Label1  # "Click here to quit game"
    fi
else
    # Steps until a monster comes (down and up by the start point).
    for ((i = 0; i < 600; i++)); do
        [ -n "$(window '^Fighting Screen$')" ] && break
        dungeon=$(window "$VERSIONED")
        [ -n "$dungeon" ] && xdotool windowactivate "$dungeon" >/dev/null 2>&1
        if ((i % 2 == 0)); then xdotool key s; else xdotool key w; fi
        sleep 0.05
    done
    wait_for 5 has '^Fighting Screen$' || fail "no monster came"
    fight=$(window '^Fighting Screen$')
    echo "a fight"
    # The whole fight: Attack, and Close Window once it is shown, until the fight screen goes.
    for ((i = 0; i < 240; i++)); do
        [ -z "$(window '^Fighting Screen$')" ] && break
        click "$fight" Form3.attack
        click "$fight" Form3.Command1  # "Close Window" once the monster is dead
        sleep 0.5
        # The hero's death: its box, answered.
        box=$(window '^Game Over$')
        if [ -n "$box" ] && xprop -id "$box" _NET_WM_STATE 2>/dev/null | grep -q MODAL; then
            xdotool windowactivate --sync "$box" >/dev/null 2>&1
            xdotool key Return
            sleep 0.5
        fi
    done
    [ -z "$(window '^Fighting Screen$')" ] || fail "the fight did not end"
    sleep 0.5
    dungeon=$(window "$VERSIONED")
    if [ -n "$dungeon" ] && running; then
        click "$dungeon" Form1.Label1  # won: "Click here to quit game"
    else
        # Lost: the game-over screen; Esc is Quit Game there, its close button otherwise.
        over=$(window "Game Over\\|${VERSIONED:1:-1}")
        xdotool windowactivate --sync "$over" >/dev/null 2>&1
        xdotool key Escape
        sleep 0.5
        running && xdotool key alt+F4
    fi
fi

wait_for 15 sh -c "! kill -0 $game_pid 2>/dev/null" || fail "the game did not end"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
grep -q '^expect ' "$work/session.vds" || fail "the recording has no closing values"
# Nobody moved or resized a window: the recording holds no move or resize (the fight screen,
# mapped by the window system, was once recorded as `move Form3 0 0`).
grep -qE '^(move|resize) ' "$work/session.vds" && fail "a move or resize nobody made was recorded"
echo "recording: $(grep -c '^step ' "$work/session.vds") pumps, $(grep -c '^random ' "$work/session.vds") draws lines, $(grep -cE '^(click|key|hover|close|move|resize) ' "$work/session.vds") inputs"
"$sim" script "$work/session.vds" >"$work/replay.log" 2>&1
replay=$?
[ "$replay" -eq 0 ] || { cat "$work/replay.log"; fail "the replay ended with status $replay"; }
keep
echo "PASS: the replay ends with the session's values"
