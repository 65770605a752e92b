#!/usr/bin/env bash
# The game in the browser, measured: the site's size as a static server sends it (gzip), start-up
# and idle timers in headless chromium, and whole fights per second of the WebAssembly driver
# under node beside the native one.
# Usage: bench/web_bench.sh [WEB_BUILD] [NATIVE_BUILD]   (after `make web` and a native build)
set -euo pipefail
cd "$(dirname "$0")/.."
web=${1:-build-web} native=${2:-build}
site=$web/site
[ -f "$site/index.html" ] || { echo "no site in $site: run make web first"; exit 2; }

echo "== transferred size, gzip -6 as a static server compresses (bytes; fonts and PNGs as they are)"
total=0
while IFS= read -r f; do
    case "$f" in
        *.woff2|*.png) n=$(stat -c %s "$f");;
        *) n=$(gzip -6 -c "$f" | wc -c);;
    esac
    total=$((total + n))
    printf '%9d  %s (raw %d)\n' "$n" "${f#$site/}" "$(stat -c %s "$f")"
done < <(find "$site" -type f | sort)
printf '%9d  in all\n' "$total"

echo "== the page in headless chromium"
(cd tests/web && [ -d node_modules ] || npm ci --no-audit --no-fund --loglevel=error)
(cd tests/web && node ../../bench/web/page_bench.js "../../$site" "${RUNS:-30}")

echo "== whole fights per second: vandrosk-sim fights -n 200 --seed 1"
native_rate=$("$native/vandrosk-sim" fights -n 200 --seed 1 | sed -n 's/^speed: \([0-9]*\) fights.*/\1/p')
web_rate=$(node --no-experimental-fetch "$web/vandrosk-sim.js" fights -n 200 --seed 1 |
    sed -n 's/^speed: \([0-9]*\) fights.*/\1/p')
echo "native: $native_rate fights/s, WebAssembly under node: $web_rate fights/s," \
     "ratio $(awk -v w="$web_rate" -v n="$native_rate" 'BEGIN { printf "%.2f", w / n }')"
