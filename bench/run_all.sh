#!/usr/bin/env bash
# Prints the game's speed and memory figures. Usage: bench/run_all.sh [BUILD_DIR]
#   - ms from exec to the first painted window (median of 7 starts, under Xvfb, no window manager)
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
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

echo "== real game under Xvfb ($display)"
times=()
log=$(mktemp)
for run in $(seq 7); do
    : >"$log"
    start=$(date +%s%N)
    VANDROSK_BENCH_FIRST_PAINT=1 "$game" 2>"$log" &
    pid=$!
    for _ in $(seq 400); do grep -q '^first-paint' "$log" && break; sleep 0.01; done
    painted=$(awk '/^first-paint/ {print $2}' "$log")
    kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
    [ -n "$painted" ] || { echo "no window painted"; exit 1; }
    times+=($(( (painted - start) / 1000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
awk -v us="${sorted[3]}" -v all="${times[*]}" \
    'BEGIN {printf "first window painted: %.1f ms after exec (median of 7; all: %s us)\n", us / 1000, all}'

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
