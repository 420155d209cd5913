#!/usr/bin/env bash
# The viewer against a headless browser on the same 4 KB page: the viewer's median time
# per page (clear, three pieces, end of source, paint) from viewer_bench, the browser's
# median wall time to take a 240 x 320 screenshot of the page, and their ratio.
# Installs nothing: without chromium on the PATH it says so and stops.
# usage: bench/viewer_vs_chromium.sh [BUILD_DIR] [RUNS]   (default build, 15 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-15}
bench="$build/bin/viewer_bench"
[ -x "$bench" ] || { echo "$bench is missing: build the benchmarks first" >&2; exit 1; }
browser=$(command -v chromium || command -v chromium-browser || true)
[ -n "$browser" ] || { echo "chromium is not installed: no comparison (apt-get install chromium)"; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bench" --write-page "$work/page.html"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

ours=$("$bench" --benchmark_filter=ViewerPage --benchmark_format=csv 2>/dev/null |
  awk -F, '$1 ~ /_median"?$/ { print $3 }')

for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$browser" --headless --no-sandbox --disable-gpu --disable-background-networking \
    --window-size=240,320 --screenshot="$work/shot.png" "file://$work/page.html" >/dev/null 2>&1
  end=$(date +%s%N)
  [ -s "$work/shot.png" ] || { echo "chromium wrote no screenshot" >&2; exit 1; }
  echo "$(( (end - start) / 1000 ))" | awk '{ print $1 / 1000 }'
done > "$work/browser.txt"
theirs=$(median < "$work/browser.txt")

awk -v o="$ours" -v t="$theirs" 'BEGIN {
  printf "viewer   median %.3f ms per page (laid out and painted)\n", o
  printf "chromium median %.1f ms per 240 x 320 screenshot\n", t
  printf "ratio    %.0f x\n", t / o
}'
