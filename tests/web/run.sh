#!/usr/bin/env bash
# The browser build checked against the native one, in Debian's headless chromium and under node:
#   - every script of tests/scripts (as the native build configured it) through the page's driver, byte for byte the native driver,
#     and through the WebAssembly driver under node likewise;
#   - a whole game in the page through real input events, screenshots in OUT_DIR;
#   - the page on a phone by touch alone, and the page by keyboard alone (screenshots likewise);
#   - the game's number writing and reading, WebAssembly against native, byte for byte.
# Usage: tests/web/run.sh WEB_BUILD NATIVE_BUILD OUT_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
web=$1 native=$2 out=$3
mkdir -p "$out"
rm -f "$out"/*.png
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
status=0
# The scripts as the native build configured them (the game's version put in for
# @PROJECT_VERSION@).
scripts=$native/tests/scripts
[ -d "$scripts" ] || { echo "no configured scripts in $scripts (build $native with its tests)"; exit 1; }

echo "== the project's scripts through the page's driver"
node tests/web/driver_scripts.js "$web/site" "$native/vandrosk-sim" "$scripts" || status=1

echo "== the project's scripts through the WebAssembly driver under node"
passed=0 failed=0
for script in "$scripts"/*.vds; do
    want=$("$native/vandrosk-sim" script "$script" 2>&1; echo "status $?")
    got=$(node --no-experimental-fetch "$web/vandrosk-sim.js" script "$script" 2>&1; echo "status $?")
    if [ "$want" = "$got" ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "DIFFERS $script"
        diff <(echo "$want") <(echo "$got") | head -5 || true
    fi
done
echo "$passed passed, $failed failed"
[ "$failed" = 0 ] || status=1

echo "== a whole game in the page"
node tests/web/game_e2e.js "$web/site" "$out" || status=1

echo "== the page on a phone, by touch alone"
node tests/web/phone_e2e.js "$web/site" "$out" || status=1

echo "== the page by keyboard alone"
node tests/web/keyboard_e2e.js "$web/site" "$out" || status=1

echo "== number writing and reading, WebAssembly against native"
"$native/number_table" >"$out/numbers-native.txt"
node --no-experimental-fetch "$web/number_table.js" >"$out/numbers-web.txt"
if cmp "$out/numbers-native.txt" "$out/numbers-web.txt"; then
    echo "$(wc -l <"$out/numbers-native.txt") lines alike"
    echo "1 passed, 0 failed"
    rm "$out/numbers-native.txt" "$out/numbers-web.txt"
else
    echo "0 passed, 1 failed"
    status=1
fi
exit $status
