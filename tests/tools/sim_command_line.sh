#!/bin/bash
# vandrosk-sim checks its command line: what it cannot read and numbers out of range stop it with
# status 2 and a message that names the fault; every mode answers --help.
# usage: sim_command_line.sh VANDROSK_SIM
set -u
sim=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0

# check STATUS PATTERN ARGS...: the run ends with STATUS and its output contains PATTERN.
check() {
    local expected=$1 pattern=$2
    shift 2
    local out status
    out=$("$sim" "$@" 2>&1 </dev/null)
    status=$?
    if [ "$status" -ne "$expected" ] || ! grep -qF -- "$pattern" <<<"$out"; then
        echo "FAIL: vandrosk-sim $*: status $status (want $expected), output: $out"
        failed=1
    fi
}

check 2 "is a folder, not a script file" script "$dir"
check 2 "no such file" script "$dir/none.vds"
check 2 "unexpected argument 'b.vds'" script a.vds b.vds
check 2 "-n '99999999999999999999' is out of range" encounters -n 99999999999999999999
check 2 "seed '-1' is negative" encounters -n 10 --seed -1
check 2 "seed '-3' is negative" fights -n 10 --seed -3
check 2 "seed '99999999999999999999' is out of range" fights -n 1 --seed 99999999999999999999
check 2 "-n '0' is out of range" fights -n 0
check 2 "-n '1x' is not a whole number" fights -n 1x
check 2 "unexpected argument '1'" fights 1
check 2 "unexpected argument '1000'" encounters 1000 7
check 2 "seed '-1' is negative" play --seed -1
check 2 "-n '0' is out of range" play -n 0
check 2 "-j '0' is out of range" monkey -j 0
check 2 "-n '1e6' is not a whole number" odds -n 1e6
check 2 "unknown option '--fast'" odds --fast
check 2 "option --seed needs a value" monkey --seed
check 2 "option --json takes no value" monkey --json=yes
check 2 "unknown strategy 'run'" play --strategy run
check 2 "items-below '0' is out of range" play --strategy items-below=0
check 2 "unknown item 'gold'" play --loadout dagger+gold
check 2 "does not start with a weapon" play --loadout hp
check 2 "unknown mode 'juggle'" juggle
check 2 "usage: vandrosk-sim MODE" 
for mode in script odds play monkey encounters fights; do
    check 0 "usage: vandrosk-sim $mode" "$mode" --help
done
check 0 "1000 encounter checks (seed 18446744073709551615)" encounters -n 1000 --seed 18446744073709551615
check 0 "1000 encounter checks (seed 7)" encounters -n 1000 --seed 7
check 0 '"mode":"fights","seed":3,"fights_per_pair":1' fights -n 1 --seed 3 --json
check 2 "-n '0' is out of range" encounters -n 0
check 0 "every invariant held" monkey -n 1000 --seed=5 -j 1
exit $failed
