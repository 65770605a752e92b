# shellcheck shell=bash
# The real game under a private X display with openbox, as the end-to-end tests and the
# screenshot maker drive it. Sourced; sources session.sh (the display itself).
#
#   game_setup GAME [SIM] [TOOL...]  the X tools needed (77 when one is missing), a work folder
#                                    ($work, removed at exit with the game and the display), the
#                                    version the game prints ($version, and $VERSIONED: the
#                                    title and dungeon windows' name as a pattern)
#   game_display [WxHxD]             the display and openbox, or fail
#   game_start [ARG...]              starts GAME with those arguments; $game_pid, output in
#                                    $work/game.log
#   window_named PATTERN             the game's shown window with that name (a regular expression)
#   shown PATTERN · gone PATTERN     whether one is shown
#   running · ended                  the game process (a zombie counts as ended)
#   wait_for SECONDS COMMAND...      polls COMMAND every 0.1 s until it succeeds
#   expect_end WHAT                  waits for the game to end and checks it ended with status 0
#   fail MESSAGE                     prints the game's windows and output (then game_on_fail, if
#                                    the script defines it) and exits 1
#   open_menu WINDOW                 a click on the window's menu bar at its first menu (File)
#   place FORM.CONTROL               "X Y": the middle of a control in pixels of its window's
#                                    client area, as the script driver prints the control's place
#   click_control WINDOW FORM.CONTROL   a left click there
#   hover_control WINDOW FORM.CONTROL   the pointer there
#
# The places come from the driver (`print Form6.plusstr.left` and so on, in twips, 15 to a pixel
# on the real window), so a control moved in the game moves the test's click with it.

. "$(dirname "${BASH_SOURCE[0]}")/session.sh"

game=""
sim=""
work=""
game_pid=""
version=""
VERSIONED=""
# The signal that ends a game still running when the script ends.
game_end_signal=TERM

game_cleanup() {
    [ -n "$game_pid" ] && kill -s "$game_end_signal" "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    x_stop
    [ -n "$work" ] && rm -rf "$work"
}

game_setup() {
    game=$1
    sim=${2:-}
    shift
    [ $# -gt 0 ] && shift
    x_require Xvfb openbox xdotool xprop timeout "$@"
    work=$(mktemp -d)
    trap game_cleanup EXIT
    # The version as the game prints it ("Vandrosk 1.31"), dots escaped for xdotool's pattern.
    version=$("$game" --version 2>/dev/null | sed -n 's/^Vandrosk //p')
    [ -n "$version" ] || fail "$game --version printed no version"
    VERSIONED="^Vandrosk ${version//./\\.}\$"
}

fail() {
    echo "FAIL: $*"
    if [ -n "${DISPLAY:-}" ] && [ -n "$game_pid" ]; then
        echo "windows of the game:"
        for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
            echo "  $w \"$(xdotool getwindowname "$w" 2>/dev/null)\""
        done
    fi
    [ -n "$work" ] && [ -s "$work/game.log" ] && { echo "game output:"; cat "$work/game.log"; }
    declare -F game_on_fail >/dev/null && game_on_fail
    exit 1
}

game_display() {
    x_start "$@" || fail "no display"
    echo "display $DISPLAY"
    x_start_wm || fail "no window manager"
}

game_start() {
    "$game" "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
}

wait_for() { x_wait_for "$@"; }

window_named() {
    xdotool search --all --onlyvisible --pid "$game_pid" --name "$1" 2>/dev/null | head -n1
}
shown() { [ -n "$(window_named "$1")" ]; }
gone() { [ -z "$(window_named "$1")" ]; }
running() { kill -0 "$game_pid" 2>/dev/null && ! grep -q '^State:.*zombie' "/proc/$game_pid/status" 2>/dev/null; }
ended() { ! running; }

expect_end() {
    wait_for 10 ended || fail "the game did not end after $1"
    wait "$game_pid"
    local status=$?
    game_pid=""
    [ "$status" -eq 0 ] || fail "the game ended with status $status after $1"
    echo "the game ended with status 0 after $1"
}

# The menu bar is Qt's own, not a control of the game's: its first menu sits at its left end.
open_menu() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1
    xdotool mousemove --window "$1" 15 8 click 1
}

# ---- Control places, from the script driver ----------------------------------------------
# One driver session opens every screen the tests click in (the title, the outfitting screen,
# the dungeon, a fight against the green lizard) and prints the place of each control named in
# game_controls; `place` reads the answers.
game_controls=(
    Form6.Option1\(0\) Form6.Option1\(2\) Form6.Option1\(5\) Form6.plusstr Form6.plusatt
    Form6.plusherbs Form6.sendinginfo Form6.Label6 Form6.Label7 Form6.opennew
    Form1.Image10 Form1.Label1
    Form3.attack Form3.skip Form3.Command1
)

game_places() {
    [ -s "$work/places" ] && return 0
    [ -n "$sim" ] || fail "no vandrosk-sim to ask for the controls' places"
    local c p
    {
        echo "click Form5.mnuNew"
        for c in "${game_controls[@]}"; do
            [ "${c%%.*}" = Form6 ] && for p in left top width height; do echo "print $c.$p"; done
        done
        echo "click Form6.Option1(0)"
        echo "click Form6.sendinginfo"
        echo "wait 10"
        for c in "${game_controls[@]}"; do
            [ "${c%%.*}" = Form1 ] && for p in left top width height; do echo "print $c.$p"; done
        done
        # Encounter number 3 on level 1, the green lizard: its notice, then the fight.
        echo "random 0 0.0044444444444 0.5"
        echo "key Form1 d"
        echo "wait 1600"
        echo "expect Form3.visible true"
        for c in "${game_controls[@]}"; do
            [ "${c%%.*}" = Form3 ] && for p in left top width height; do echo "print $c.$p"; done
        done
    } >"$work/places.vds"
    "$sim" script "$work/places.vds" >"$work/places" 2>&1 ||
        { cat "$work/places"; fail "the driver did not print the controls' places"; }
}

place() {
    game_places
    local left top width height
    read -r left top width height < <(awk -v c="$1" '
        { i = index($0, " = "); name = substr($0, 1, i - 1); v[name] = substr($0, i + 3) }
        END { print v[c ".left"], v[c ".top"], v[c ".width"], v[c ".height"] }' "$work/places")
    if [ -z "$height" ] || [ "$left" = closed ]; then
        fail "no place printed for $1 (add it to game_controls)"
    fi
    echo "$(((left + width / 2) / 15)) $(((top + height / 2) / 15))"
}

click_control() {
    local at
    game_places
    at=$(place "$2") || exit 1
    xdotool mousemove --window "$1" $at click 1
}

hover_control() {
    local at
    game_places
    at=$(place "$2") || exit 1
    xdotool mousemove --window "$1" $at
}
