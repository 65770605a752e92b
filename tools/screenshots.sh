#!/bin/bash
# Takes the README's pictures from the real game: a private Xvfb with openbox, the game driven by
# xdotool as a player drives it, and each picture cut from the screen around the game's windows,
# frames included.
#
# usage: tools/screenshots.sh VANDROSK [OUT_DIR [VANDROSK_SIM]]     (make screenshots: build/vandrosk docs)
#   VANDROSK_SIM (by default the one beside VANDROSK) tells where the controls are clicked.
#
#   title.png       the title screen
#   outfitting.png  the outfitting screen, a weapon and some stat points bought
#   dungeon.png     the dungeon after Start Game
#   notice.png      a monster's encounter notice (the hero walks until one steps out)
#   fight.png       the fight that follows the notice
#   game-over.png   the game-over screen: the hero only skips turns until the monster kills him
#
# A picture whose window does not come in time is skipped with a message; the others are kept.
set -u
out=${2:-docs}
mkdir -p "$out"
out=$(realpath "$out")

. "$(dirname "$0")/x/game.sh"
game_setup "$(realpath "$1")" "${3:-$(dirname "$(realpath "$1")")/vandrosk-sim}" xwininfo import identify
die() { fail "screenshots: $*" >&2; }
skipped=()
skip() {
    echo "SKIPPED $1: $2"
    skipped+=("$1")
}

game_display 1280x1024x24

# ---- Windows ------------------------------------------------------------------------------
# The game's shown windows, optionally only those whose name matches an extended regex.
windows() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
        if [ -z "${1:-}" ] || xdotool getwindowname "$w" 2>/dev/null | grep -Eq "$1"; then
            echo "$w"
        fi
    done
}
is_box() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MODAL; }
# The first shown window whose name matches, and is none of the windows listed after it (nor a
# message box, whose title may be the game's caption).
screen_window() {
    local pattern=$1 w
    shift
    for w in $(windows "$pattern"); do
        case " $* " in *" $w "*) continue ;; esac
        is_box "$w" && continue
        echo "$w"
        return 0
    done
    return 1
}
# Waits at most $1 seconds (tenths allowed) for screen_window "${@:2}"; prints the window.
wait_window() {
    local tries
    tries=$(awk -v s="$1" 'BEGIN {print int(s * 10 + 0.5)}')
    shift
    while ((tries-- > 0)); do
        screen_window "$@" && return 0
        sleep 0.1
    done
    return 1
}

# A window's rectangle on the screen with its frame: x y width height.
frame_of() {
    local info x y w h ext
    info=$(xwininfo -id "$1")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    # left, right, top, bottom; frameless windows have none.
    ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
    read -r l r t b <<<"${ext:-0 0 0 0}"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# Saves the screen around every shown window of the game as $out/$1.
shoot() {
    local name=$1 w x0=100000 y0=100000 x1=0 y1=0 x y fw fh
    sleep 0.6  # the last repaint reaches the screen
    for w in $(windows); do
        read -r x y fw fh <<<"$(frame_of "$w")"
        ((x < x0)) && x0=$x
        ((y < y0)) && y0=$y
        ((x + fw > x1)) && x1=$((x + fw))
        ((y + fh > y1)) && y1=$((y + fh))
    done
    ((x1 > x0)) || die "no window to take for $name"
    import -window root -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage "$out/$name.png" ||
        die "import failed for $name"
    echo "took $name.png ($((x1 - x0))x$((y1 - y0)))"
}

# Whether a window shows nothing but one colour (a screen with no controls yet).
blank() {
    local deviation
    deviation=$(import -window "$1" png:- 2>/dev/null | identify -format '%[fx:standard_deviation]' - 2>/dev/null)
    [ -n "$deviation" ] && awk -v d="$deviation" 'BEGIN {exit !(d < 0.001)}'
}

activate() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
}

# Answers the game's message boxes (a modal window) with Enter; true when there was one.
answer_box() {
    local w
    for w in $(windows); do
        if is_box "$w"; then
            activate "$w"
            xdotool key Return
            return 0
        fi
    done
    return 1
}

# ---- The title screen ---------------------------------------------------------------------
game_start
title=$(wait_window 15 '^Vandrosk [0-9.]+$') || die "no title window"
shoot title

# ---- The outfitting screen: File > New Game -----------------------------------------------
open_menu "$title"
sleep 0.5
xdotool key n
shop=$(wait_window 10 'Select your stuff') || die "no outfitting window after File > New Game"
activate "$shop"
click_control "$shop" 'Form6.Option1(2)'                     # the Darkness Sword, $500
for _ in 1 2 3; do click_control "$shop" Form6.plusstr; done  # strength +3
for _ in 1 2; do click_control "$shop" Form6.plusatt; done    # attack +2
click_control "$shop" Form6.plusherbs                         # a herb
shoot outfitting

# ---- The dungeon: Start Game --------------------------------------------------------------
click_control "$shop" Form6.sendinginfo  # Start Game
dungeon=$(wait_window 10 '^Vandrosk [0-9.]+$') || die "no dungeon window after Start Game"
sleep 0.5
# The pointer over the status icon opens the status panel beside the room; over the floor
# again, it closes.
hover_control "$dungeon" Form1.Image10
sleep 0.2
xdotool mousemove_relative 1 1
wait_window 3 '^Status$' "$dungeon" >/dev/null || true
shoot dungeon
xdotool mousemove --window "$dungeon" 300 300
sleep 0.2
xdotool mousemove --window "$dungeon" 310 320
sleep 0.3

# ---- A monster's notice, and the fight after it -------------------------------------------
# The hero steps up and down until a notice comes; a find's notice goes away after 1.5 s with
# no fight, a monster's brings the fight window.
fight=""
for step in $(seq 400); do
    activate "$dungeon"
    if ((step % 2)); then xdotool key w; else xdotool key s; fi
    notice=$(wait_window 0.4 '^Encounter$') || continue
    shoot notice-candidate
    if fight=$(wait_window 4 '^Fighting Screen$'); then
        mv "$out/notice-candidate.png" "$out/notice.png"
        echo "took notice.png (a monster)"
        break
    fi
    fight=""
    echo "a find, walking on"
    x_wait_for 5 sh -c "! xdotool search --onlyvisible --pid $game_pid 2>/dev/null | grep -qx $notice"
done
rm -f "$out/notice-candidate.png"
[ -n "$fight" ] || die "no monster in 400 steps"

sleep 0.5
fight_ready=1
if blank "$fight"; then
    skip fight.png "the fight window shows nothing yet (no controls)"
    fight_ready=0
else
    # One blow: the swing ends in the strike 1.4 s after the click; a hit makes the monster
    # flinch for the next 360 ms, and the message tells what happened.
    click_control "$fight" Form3.attack
    sleep 1.0
    shoot fight
fi

# ---- Game over: Skip Turn until the monster wins ------------------------------------------
# The monster strikes about every 1.4 s and the hero has 15 hit points, so a minute is plenty.
# "O well, you died..." is a box.
over=""
if ((fight_ready)); then
    # The game-over window is a new one (the dungeon, hidden now, has the same caption).
    before="$dungeon $(windows)"
    for _ in $(seq 90); do
        answer_box && sleep 0.3
        over=$(screen_window '^(Vandrosk [0-9.]+|Game Over)$' $before) && break
        if xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -qx "$fight"; then
            click_control "$fight" Form3.skip
        fi
        sleep 0.7
    done
    if [ -n "$over" ]; then
        shoot game-over
    else
        skip game-over.png "no game-over window within a minute of skipped turns"
    fi
else
    skip game-over.png "no Skip Turn button in an empty fight window"
fi

if [ ${#skipped[@]} -gt 0 ]; then
    echo "done; not taken: ${skipped[*]}"
else
    echo "done: $out"
fi
