#!/usr/bin/env bash
# Start-up time and peak memory of the program, headless, on the demonstration content.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build, 20)
#
# Each run starts the program, taps "Enter Product" and "OK" on the disclaimer, and ends
# when the script does, right after the main window's first painted frame: the time of a
# run is an upper bound of the time from start to that frame. Prints the median over the
# runs and the peak resident memory of one run.
set -euo pipefail
build="${1:-build}"
runs="${2:-20}"
program="$build/bin/quillory"
[[ -x "$program" ]] || { echo "no $program: build first" >&2; exit 1; }

content="$(mktemp -d)"
trap 'rm -rf "$content"' EXIT
cp "$build"/bin/ZUD*.pdb "$build/bin/DisprefZud.001" "$content/"
script="$content/script"
printf 'press 1002\npress 1002\n' >"$script"

times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$program" --headless --content "$content" --script "$script" >/dev/null
  end=$(date +%s%N)
  times+=($(((end - start) / 1000)))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }')
awk -v us="$median" -v n="$runs" 'BEGIN { printf "start-up to first frame: median %.1f ms over %d runs\n", us / 1000, n }'

[[ -x /usr/bin/time ]] || { echo "peak memory needs /usr/bin/time (Debian package \"time\")" >&2; exit 1; }
peak=$(/usr/bin/time -v "$program" --headless --content "$content" --script "$script" 2>&1 >/dev/null |
  awk -F': ' '/Maximum resident set size/ { print $2 }')
awk -v kb="$peak" 'BEGIN { printf "peak memory: %.1f MB\n", kb / 1024 }'
