#!/usr/bin/env bash
# Measures the start of korvex on a virtual X screen (Xvfb) against the smallest Qt Widgets
# program and the desktop calculators a Debian user would pick instead, all in the same run:
#   bench-start.sh [RUNS]     (default 5 runs of each program, after one unmeasured warm-up)
# For each program it prints the medians of: the time from exec to the first window mapped, the
# CPU time it had used by then (the start's cost without the waiting for a processor that a busy
# machine adds), the resident memory 2 s after the map, and the CPU time of all its threads over
# the next 5 idle seconds; and each figure as a ratio to korvex's (above 1: korvex needs less).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
dir=${KORVEX_BUILD_DIR:-build}
peers=(speedcrunch galculator qalculate-gtk)

scripts/install-deps.sh "${peers[@]}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" --target korvex korvex-qt-floor korvex-window-watch >/dev/null

work=$(mktemp -d)
# A home of its own, so no program reads settings a user left and all start alike.
mkdir -p "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -1 "$work/display")
export QT_QPA_PLATFORM=xcb

# name | command line
programs=(
  "korvex|$dir/src/app/korvex"
  "Qt floor|$dir/bench/korvex-qt-floor"
  "speedcrunch|speedcrunch"
  "galculator|galculator"
  "qalculate-gtk|qalculate-gtk"
)

median() { sort -n | awk '{ v[NR] = $1 } END { m = int((NR + 1) / 2); print (NR % 2) ? v[m] : (v[m] + v[m + 1]) / 2 }'; }
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

declare -A map_ms map_cpu rss_kb cpu_ms
for entry in "${programs[@]}"; do
  IFS='|' read -r name command <<<"$entry"
  samples=$work/samples
  : >"$samples"
  "$dir/bench/korvex-window-watch" --settle 0.5 --idle 0.5 -- $command >/dev/null 2>&1 || true
  for _ in $(seq "$runs"); do
    "$dir/bench/korvex-window-watch" -- $command 2>/dev/null >>"$samples" || true
  done
  map_ms[$name]=$(field map_ms <"$samples" | median)
  map_cpu[$name]=$(field map_cpu_ms <"$samples" | median)
  rss_kb[$name]=$(field rss_kb <"$samples" | median)
  cpu_ms[$name]=$(field idle_cpu_ms <"$samples" | median)
done

echo "Medians of $runs runs on Xvfb; ratio = the program's figure / korvex's"
printf '| %-13s | %9s | %6s | %10s | %6s | %8s | %6s | %11s |\n' program "window ms" ratio \
  "CPU to win" ratio "RSS MB" ratio "idle CPU ms"
printf '|%s|%s|%s|%s|%s|%s|%s|%s|\n' --------------- ----------: -------: ------------: -------: \
  ---------: -------: ------------:
for entry in "${programs[@]}"; do
  IFS='|' read -r name _ <<<"$entry"
  if [ -z "${map_ms[$name]}" ] || [ -z "${map_ms[korvex]}" ]; then
    printf '| %-13s | %s |\n' "$name" "no window was mapped: not measured"
    continue
  fi
  awk -v n="$name" -v m="${map_ms[$name]}" -v km="${map_ms[korvex]}" \
    -v u="${map_cpu[$name]}" -v ku="${map_cpu[korvex]}" -v r="${rss_kb[$name]}" \
    -v kr="${rss_kb[korvex]}" -v c="${cpu_ms[$name]}" 'BEGIN {
      printf "| %-13s | %9.0f | %5.2fx | %10.0f | %5.2fx | %8.1f | %5.2fx | %11.1f |\n",
        n, m, m / km, u, u / ku, r / 1024, r / kr, c }'
done
