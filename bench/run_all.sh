#!/usr/bin/env bash
# Prints the game's speed and memory figures. Usage: bench/run_all.sh [BUILD_DIR]
#   - ms from exec to the first painted window and peak RSS on the title screen, the game beside
#     the floor of any Qt program (bench/floor_window.cpp), BENCH_STARTS (25) starts each,
#     interleaved, under Xvfb with no window manager; medians and their ratios
#   - peak RSS at each point of a whole game on the real window, the same every run
#     (bench/whole_game.cpp), median of BENCH_GAMES (3) runs, and its ratio to the floor
#   - peak RSS and CPU % of one core over 10 s idle on the title screen
#   - how often a 1 ms game timer ticks in the Qt host while a screen keeps changing
#   - virtual ms per wall ms of the headless host with sixteen running 1 ms timers (pollers
#     whose value changes every 100 ms, and the worst case of a change on every tick)
#   - a boss fight on the real window while nobody acts: CPU and wake-ups; peak RSS after it
#   - encounter checks per second of the dungeon screen on virtual time
#   - whole fights per second on virtual time, and the hero's win rates
set -euo pipefail
build=${1:-build}
game=$build/vandrosk
for tool in Xvfb xdpyinfo; do
    command -v $tool >/dev/null || { echo "needs $tool (make deps-test)"; exit 2; }
done

display=""
for n in $(seq 90 140); do
    if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then display=:$n; break; fi
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

# The median of the numbers on stdin.
median() { sort -n | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
load() { cut -d' ' -f1 /proc/loadavg; }

# One start of a program: microseconds from exec to its first paint, the processor time it had
# used by then (microseconds; a busy machine stretches the first figure, not this one), and its
# peak resident memory in kB half a second later, on the title screen.
start_once() {
    local log start painted cpu hwm
    log=$(mktemp)
    start=$(date +%s%N)
    VANDROSK_BENCH_FIRST_PAINT=1 "$1" 2>"$log" &
    pid=$!
    for _ in $(seq 500); do grep -q "^first-paint" "$log" && break; sleep 0.01; done
    read -r painted cpu <<<"$(awk '/^first-paint/ {print $2, $3}' "$log")"
    sleep 0.5
    hwm=$(awk '/VmHWM/ {print $2}' /proc/$pid/status)
    kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
    rm -f "$log"
    [ -n "$painted" ] || { echo "$1: no window painted" >&2; exit 1; }
    echo "$(( (painted - start) / 1000 )) $((cpu / 1000)) $hwm"
}

starts=${BENCH_STARTS:-25}
floor=$build/bench/floor_window
echo "== the game (real window under Xvfb $display) beside the floor: a bare Qt window of the"
echo "   title screen's size with one bold 12 pt label and one button; $starts starts each,"
echo "   interleaved; load average $(load) before"
game_runs=$(mktemp); floor_runs=$(mktemp)
for run in $(seq "$starts"); do
    if [ -x "$floor" ]; then start_once "$floor" >>"$floor_runs"; fi
    start_once "$game" >>"$game_runs"
done
# Medians of one column of a file of starts.
col() { cut -d' ' -f"$1" "$2" | median; }
figures() {
    awk -v who="$1" -v us="$2" -v cpu="$3" -v kb="$4" 'BEGIN {
        printf "%-6s first window painted %.1f ms after exec (%.1f ms of processor time), peak memory on the title %.1f MiB\n",
               who, us / 1000, cpu / 1000, kb / 1024}'
}
figures game: "$(col 1 "$game_runs")" "$(col 2 "$game_runs")" "$(col 3 "$game_runs")"
floor_title=""
if [ -s "$floor_runs" ]; then
    floor_title=$(col 3 "$floor_runs")
    figures floor: "$(col 1 "$floor_runs")" "$(col 2 "$floor_runs")" "$floor_title"
    awk -v g="$(col 1 "$game_runs")" -v f="$(col 1 "$floor_runs")" \
        -v gc="$(col 2 "$game_runs")" -v fc="$(col 2 "$floor_runs")" \
        -v gm="$(col 3 "$game_runs")" -v fm="$floor_title" 'BEGIN {
        printf "ratio game/floor (medians): first paint %.2fx (its processor time %.2fx), target 1.10x\n", g / f, gc / fc
        printf "ratio game/floor (medians): peak memory on the title %.2fx, target 1.05x\n", gm / fm}'
fi
echo "load average $(load) after"
rm -f "$game_runs" "$floor_runs"

# What a program's resident memory is (MiB), as whole_game splits it: the heap and other private
# memory, the window buffers shared with the X server, fonts, libraries, its binary.
holds_of() {
    awk -v exe="$(readlink -f "/proc/$1/exe")" '
        /^[0-9a-f]+-[0-9a-f]+ / {path = $6; next}
        /^Rss:/ {
            if (path ~ /memfd:|SYSV/) k = "buffers"; else if (path ~ /\/fonts\//) k = "fonts";
            else if (path ~ /\.so/) k = "libraries"; else if (path == exe) k = "binary"; else k = "heap"
            kb[k] += $2
        }
        END {printf "heap %4.1f  buffers %4.1f  fonts %4.1f  libraries %4.1f  binary %4.1f\n",
             kb["heap"] / 1024, kb["buffers"] / 1024, kb["fonts"] / 1024, kb["libraries"] / 1024,
             kb["binary"] / 1024}' "/proc/$1/smaps"
}
echo "what the resident memory is on the title, one start each (MiB):"
for who in floor game; do
    if [ $who = floor ]; then program=$floor; else program=$game; fi
    [ -x "$program" ] || continue
    "$program" >/dev/null 2>&1 &
    pid=$!
    sleep 1.5
    printf "%-6s %s\n" "$who:" "$(holds_of $pid)"
    kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
done

if [ -x "$build/bench/whole_game" ]; then
    games=${BENCH_GAMES:-3}
    echo "== a whole game on the real window, the same every run (bench/whole_game.cpp): peak"
    echo "   memory since the point before, median of $games runs; ratio to the floor's peak"
    points=$(mktemp)
    for run in $(seq "$games"); do
        "$build/bench/whole_game" >"$points.out" 2>"$points.err" ||
            { cat "$points.out" "$points.err"; exit 1; }
        awk '/^point/ {print $2, $3}' "$points.out" >>"$points"
    done
    for name in $(awk '!seen[$1]++ {print $1}' "$points"); do
        kb=$(awk -v n="$name" '$1 == n {print $2}' "$points" | median)
        awk -v n="$name" -v kb="$kb" -v f="${floor_title:-0}" 'BEGIN {
            target = n == "title" ? "1.05x" : "1.25x"
            if (f > 0) printf "%-12s %5.1f MiB  %.2fx (target %s)\n", n, kb / 1024, kb / f, target
            else printf "%-12s %5.1f MiB\n", n, kb / 1024}'
    done
    echo "what the resident memory is at each point of the last run (MiB): the heap and other"
    echo "private memory, the window buffers shared with the X server, fonts, libraries, the binary"
    echo "(the heap holds the pictures' pixels: MiB, and how many pictures)"
    awk '/^holds/ {printf "%-12s heap %4.1f  buffers %4.1f  fonts %4.1f  libraries %4.1f  binary %4.1f  pictures %4.1f (%d)\n",
                   $2, $4 / 1024, $6 / 1024, $8 / 1024, $10 / 1024, $12 / 1024, $14 / 1024, $15}' "$points.out"
    rm -f "$points" "$points.out" "$points.err"
fi

"$game" >/dev/null 2>&1 &
pid=$!
sleep 2
ticks() { awk '{print $14 + $15}' /proc/$pid/stat; }
hz=$(getconf CLK_TCK)
switches() { awk '/^voluntary_ctxt_switches/ {print $2}' /proc/$pid/status; }
t0=$(ticks); w0=$(date +%s%N); s0=$(switches)
sleep 10
t1=$(ticks); w1=$(date +%s%N); s1=$(switches)
rss=$(awk '/VmHWM/ {print $2}' /proc/$pid/status)
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
awk -v kb="$rss" 'BEGIN {printf "peak RSS: %.1f MB\n", kb / 1024}'
awk -v t=$((t1 - t0)) -v hz="$hz" -v ns=$((w1 - w0)) 'BEGIN {
    printf "idle CPU on the title screen: %.2f %% of one core over %.1f s (%d ticks of %d Hz)\n",
           100 * t / hz / (ns / 1e9), ns / 1e9, t, hz}'
echo "wake-ups of the game's main thread over those 10 s: $((s1 - s0))"

if [ -x "$build/bench/pump_rate" ]; then
    echo "== Qt host with a busy 1 ms timer (5 s)"
    "$build/bench/pump_rate"
fi

if [ -x "$build/bench/fight_window" ]; then
    echo "== the fight on the real window (a Captain Chaos fight, then fought to its end)"
    "$build/bench/fight_window"
fi

echo "== headless host"
if [ -x "$build/bench/runtime_bench" ]; then
    "$build/bench/runtime_bench" --benchmark_min_time=2 2>/dev/null |
        awk '/HeadlessSixteen/ {for (i = 1; i <= NF; i++) if ($i ~ /virtual_ms_per_wall_ms/) {
             sub("virtual_ms_per_wall_ms=", "", $i); print $1 ": " $i " virtual ms per wall ms"}}'
fi
echo "== encounter checks"
"$build/vandrosk-sim" encounters
echo "== whole fights on virtual time"
"$build/vandrosk-sim" fights -n 200
