#!/bin/bash
# The balance bot continues after a death while the game-over screen offers it: over a run of
# weak heroes, some die, some continue, and no game continues more than three times.
# Skipped (77) while the game-over screen has no Continue button to press.
# usage: play_continues.sh VANDROSK_SIM
set -u
sim=$1
if ! echo "print Form8.Command1.caption" | "$sim" script >/dev/null 2>&1; then
    echo "SKIP: the game-over screen has no Command1"
    exit 77
fi
json=$("$sim" play -n 40 --seed 3 -j 1 --loadout dagger+hp --json) || exit 1
echo "$json"
number() { sed -n "s/.*\"$1\":\([0-9]*\).*/\1/p" <<<"$json"; }
deaths=$(number deaths)
continues=$(number continues)
games=$(number games)
[ "$deaths" -gt 0 ] || { echo "FAIL: no hero died"; exit 1; }
[ "$continues" -gt 0 ] || { echo "FAIL: no game continued after a death"; exit 1; }
[ "$continues" -le $((3 * games)) ] || { echo "FAIL: more than three continues a game"; exit 1; }
# Every continue follows a death; a game that ran out of continues ended at its last death.
[ "$continues" -le "$deaths" ] || { echo "FAIL: more continues than deaths"; exit 1; }
echo "PASS: $deaths deaths, $continues continues in $games games"
