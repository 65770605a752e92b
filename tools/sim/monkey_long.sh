#!/usr/bin/env bash
# The monkey at length, as a benchmark: the plain build's vandrosk-sim on several seeds, then the
# one built under AddressSanitizer and UndefinedBehaviorSanitizer (the `asan` preset) on several
# seeds. Prints one line a run (events, games, seconds, events a second) and a total per build;
# stops with status 1 at the first broken invariant or sanitizer report, with the monkey's
# shortened replay script.
#
# usage: tools/sim/monkey_long.sh PLAIN_SIM ASAN_SIM
# MONKEY_EVENTS (default 100000000) and MONKEY_ASAN_EVENTS (default 20000000) are spread evenly
# over MONKEY_SEEDS (default "1 2 3 4") and MONKEY_ASAN_SEEDS (default "1 2 3 4"); MONKEY_JOBS
# threads (default: the number of cores).
set -euo pipefail
plain=$1
asan=$2
events=${MONKEY_EVENTS:-100000000}
asan_events=${MONKEY_ASAN_EVENTS:-20000000}
read -r -a seeds <<<"${MONKEY_SEEDS:-1 2 3 4}"
read -r -a asan_seeds <<<"${MONKEY_ASAN_SEEDS:-1 2 3 4}"
jobs=${MONKEY_JOBS:-$(nproc)}
# A sanitizer report ends the run with a failure, as a broken invariant does.
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=0:exitcode=3}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1:exitcode=3}

# runs SIM NAME TOTAL SEED...: one monkey run a seed, TOTAL events shared among them; then the
# sum of their events and seconds.
runs() {
    local sim=$1 name=$2 total=$3
    shift 3
    local n=$((total / $#)) seed out sum="0 0"
    echo "== $name: $total events on seeds $*, $jobs threads ($sim)"
    for seed in "$@"; do
        if ! out=$("$sim" monkey -n "$n" --seed "$seed" -j "$jobs"); then
            echo "$out"
            echo "FAILED: $name, seed $seed"
            exit 1
        fi
        echo "$out"
        # "monkey: N events in G games (seed S, J threads) in T s: ..."
        sum=$(echo "$out" | awk -v sum="$sum" '
            /^monkey: / { split(sum, a, " "); t = $0; sub(/.* in /, "", t); sub(/ s:.*/, "", t)
                          printf "%d %.3f", a[1] + $2, a[2] + t }')
    done
    echo "$sum" | awk -v name="$name" '{ printf "%s: %d events in %.0f s, %.0f events a second, every invariant held\n", name, $1, $2, $1 / $2 }'
}

runs "$plain" "plain" "$events" "${seeds[@]}"
runs "$asan" "ASan+UBSan" "$asan_events" "${asan_seeds[@]}"
