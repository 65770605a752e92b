#!/usr/bin/env bash
# Lighthouse on the game's page, as a benchmark: the mobile profile (a mid-range phone on a slow
# 4G link, simulated), Debian's chromium headless, the site served gzip-compressed as a static
# host serves it. Prints the scores of performance, accessibility and best practices (out of
# 100) and the main timings of each run, and their medians over RUNS runs (5); the reports go
# to build-web/lighthouse-N.report.html and .json.
# Usage: bench/lighthouse.sh [WEB_BUILD]   (after make web; npm fetches Lighthouse the first time)
set -euo pipefail
cd "$(dirname "$0")/.."
web=${1:-build-web}
site=$web/site
[ -f "$site/index.html" ] || { echo "no site in $site: run make web first"; exit 2; }
export CHROME_PATH=${CHROME_PATH:-/usr/bin/chromium}
(cd bench/lighthouse && [ -d node_modules ] || npm ci --no-audit --no-fund --loglevel=error)
(cd tests/web && [ -d node_modules ] || npm ci --no-audit --no-fund --loglevel=error)

fifo=$(mktemp -u) && mkfifo "$fifo"
(cd tests/web && exec node ../../bench/web/serve_site.js "../../$site") >"$fifo" &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$fifo"' EXIT
read -r url <"$fifo"

# Lighthouse's own advice: the median of five runs (its scores move with the machine's load).
runs=${RUNS:-5}
out=$web/lighthouse
for i in $(seq "$runs"); do
    bench/lighthouse/node_modules/.bin/lighthouse "$url" --quiet \
        --only-categories=performance,accessibility,best-practices \
        --chrome-flags="--headless --no-sandbox --disable-gpu --disable-dev-shm-usage" \
        --output=json --output=html --output-path="$out-$i"
done
node -e '
const runs = process.argv.slice(1).map((f) => require(f));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const score = (r, c) => Math.round(r.categories[c].score * 100);
for (const [i, r] of runs.entries())
  console.log(`run ${i + 1}: ` + Object.keys(r.categories).map((c) =>
    `${r.categories[c].title} ${score(r, c)}`).join(", ") +
    `; LCP ${r.audits["largest-contentful-paint"].displayValue}, TBT ${
      r.audits["total-blocking-time"].displayValue}`);
console.log(`medians of ${runs.length} runs:`);
for (const c of Object.keys(runs[0].categories))
  console.log(`${runs[0].categories[c].title}: ${median(runs.map((r) => score(r, c)))}`);
for (const a of ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time",
                 "cumulative-layout-shift", "speed-index"])
  console.log(`${runs[0].audits[a].title}: ${
    median(runs.map((r) => r.audits[a].numericValue)).toFixed(a.startsWith("cumulative") ? 3 : 0)}${
    a.startsWith("cumulative") ? "" : " ms"}`);
const last = runs[runs.length - 1];
for (const c of Object.values(last.categories))
  for (const ref of c.auditRefs) {
    const a = last.audits[ref.id];
    if (ref.weight > 0 && a.score !== null && a.score < 0.9)
      console.log(`  to look at (${c.title}): ${a.title} (${Math.round(a.score * 100)})`);
  }
' $(for i in $(seq "$runs"); do realpath "$out-$i.report.json"; done)
echo "the reports: $out-*.report.html"
