#!/bin/sh
# Builds the optimised program and the benchmarks into build/, then measures the program against
# its goals and prints the table (about 10 minutes): start-up to the first drawn frame and an idle
# window run on a virtual X display; the drawing benchmarks of bench/ follow.
# BENCH_RUNS sets how many launches the start-up and lesson-opening figures take (default 20).
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh --target velocade velocade_bench velocade_programbench
bench=build/bench/velocade_programbench
runs="${BENCH_RUNS:-20}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# The value after NAME in each line of FILE, one a line.
values() { awk -v name="$2" '{ for (i = 1; i < NF; ++i) if ($i == name) print $(i + 1) }' "$1"; }
# The PCT percentile of the numbers on standard input (nearest rank).
percentile() { sort -g | awk -v p="$1" '{ v[NR] = $1 } END { r = int(p * NR + 0.999999); if (r < 1) r = 1; print v[r] }'; }

echo "Measuring start-up and the idle window ($runs launches)..."
xvfb-run -a -s '-screen 0 2600x1700x24' sh -c "
    i=0; while [ \$i -lt $runs ]; do $bench startup; i=\$((i + 1)); done > '$out/startup'
    $bench idle home > '$out/idle-home'
    $bench idle lesson:1:1 > '$out/idle-lesson'"
echo "Measuring lesson opening..."
i=0
while [ "$i" -lt "$runs" ]; do
    $bench open $((i % 4 + 1)) >> "$out/open"
    i=$((i + 1))
done
echo "Measuring a lesson's frames at 2436x1125..."
$bench frames 1 2 > "$out/frames"
echo "Measuring the whole course in viewing mode..."
$bench memory > "$out/memory"

startup_p95=$(values "$out/startup" startup_ms | percentile 0.95)
startup_p50=$(values "$out/startup" startup_ms | percentile 0.5)
open_p95=$(values "$out/open" open_beyond_ms | percentile 0.95)
open_max=$(values "$out/open" open_beyond_ms | percentile 1)
frames_p99=$(values "$out/frames" p99_ms)
frames_p50=$(values "$out/frames" p50_ms)
memory=$(values "$out/memory" peak_rss_mb)
idle_home=$(values "$out/idle-home" idle_cpu_percent)
idle_lesson=$(values "$out/idle-lesson" idle_cpu_percent)

echo
echo "| figure                                         | measured               | goal          |"
echo "|------------------------------------------------|------------------------|---------------|"
printf "| start-up to first drawn frame (window)          | p95 %s ms, p50 %s ms | p95 <= 400 ms |\n" "$startup_p95" "$startup_p50"
printf "| opening a lesson, beyond the transitions        | p95 %s ms, max %s ms | <= 50 ms      |\n" "$open_p95" "$open_max"
printf "| lesson 1:2 frame at 2436x1125, software         | p99 %s ms, p50 %s ms | p99 <= 16.7 ms |\n" "$frames_p99" "$frames_p50"
printf "| peak memory, whole course in viewing mode       | %s MB                  | <= 200 MB     |\n" "$memory"
printf "| CPU of a window standing still, home screen     | %s %% of one core       | <= 5 %%        |\n" "$idle_home"
printf "| CPU of a window on a ready step (lesson 1:1)     | %s %% of one core       | <= 5 %%        |\n" "$idle_lesson"
echo
./build/bench/velocade_bench --benchmark_min_time=0 2>/dev/null | tail -n 20
