#!/bin/bash
# A game ended by a signal (SIGTERM, as a desktop logging out sends) ends as its quit does: the
# program leaves with status 0 and its recording closes with the checks of every value, which
# the replay on virtual time then meets. Played by keyboard on the real window: the title's menu
# by F10, the outfitting screen by Tab and Space, a few steps.
#
# usage: e2e_signal.sh VANDROSK VANDROSK_SIM [SIGNAL]
# Exits 77 (skipped) when the X tools are not installed.
set -u
. "$(dirname "$0")/../../tools/x/game.sh"
game_setup "$1" "$2"
signal=${3:-TERM}
# A game that outlived its signal is stopped for good.
game_end_signal=KILL

game_on_fail() {
    [ -s "$work/session.vds" ] && { echo "recording (last lines):"; tail -n 40 "$work/session.vds"; }
}

game_display
game_start --record "$work/session.vds"

key() {
    xdotool key "$@"
    sleep 0.15
}

wait_for 15 shown "$VERSIONED" || fail "no title window"
xdotool windowactivate --sync "$(window_named "$VERSIONED")" >/dev/null 2>&1
key F10 Return  # File, New Game
wait_for 10 shown 'Select your stuff' || fail "no outfitting screen"
xdotool windowactivate --sync "$(window_named 'Select your stuff')" >/dev/null 2>&1
# Strength up twice, the dagger, Start Game.
key Tab space space
for ((i = 0; i < 7; i++)); do key Tab; done
key space
for ((i = 0; i < 5; i++)); do key Tab; done
key space
wait_for 10 shown "$VERSIONED" || fail "no dungeon window"
xdotool windowactivate --sync "$(window_named "$VERSIONED")" >/dev/null 2>&1
key a a d
sleep 0.5

kill -s "$signal" "$game_pid"
wait_for 15 sh -c "! kill -0 $game_pid 2>/dev/null" || fail "the game did not end on SIG$signal"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status on SIG$signal"
grep -q '^# The session was ended by signal' "$work/session.vds" || fail "the recording does not tell the signal"
checks=$(grep -c '^expect ' "$work/session.vds")
[ "$checks" -gt 20 ] || fail "the recording closes with $checks checks"
grep -q '^expect intStr 7$' "$work/session.vds" || fail "the keyboard's strength is not in the recording"
grep -qE '^(move|resize) ' "$work/session.vds" && fail "a move or resize nobody made was recorded"
"$sim" script "$work/session.vds" >"$work/replay.log" 2>&1
replay=$?
[ "$replay" -eq 0 ] || { cat "$work/replay.log"; fail "the replay ended with status $replay"; }
echo "PASS: ended by SIG$signal with status 0; the replay meets its $checks closing checks"
