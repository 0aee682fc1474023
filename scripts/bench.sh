#!/bin/sh
# Builds the optimised program and the benchmarks into build/, then measures the program in the
# settings a learner meets and prints the figures against their goals (about 16 minutes on two
# idle cores, 20 to 30 on a machine busy with other work). Window runs go to a virtual X
# display (Xvfb).
#
#   1. the whole course in viewing mode at 2436x1125, every frame, headless and in a window,
#      beside the window course at the largest device size (peak memory), the CPU of a window
#      standing on each kind of ready step, the engine against a plain SDL replay of the same
#      frames, the memory of the course headless at the smallest size and the drawing
#      benchmarks of bench/ (two lanes side by side: each of these figures is CPU time of one
#      thread, memory, or a ratio measured frame by frame);
#   2. then, alone, what is wall time: start-up to the first frame and opening a lesson (by key,
#      by a real mouse click, through the bridge), the cases alternating, and a light lesson's
#      frames as measured before.
#
# BENCH_RUNS sets how many launches each start-up case takes (default 20), BENCH_OPENINGS how
# many times each way of opening a lesson is timed (default 5); BENCH_OUT names a folder that
# keeps every run's raw figures (default: a temporary one, removed at the end).
set -eu
cd "$(dirname "$0")/.."
flock "${VELOCADE_BUILD_LOCK:-/tmp/velocade-build.lock}" ./scripts/build.sh --target velocade velocade_bench velocade_programbench
bench=build/bench/velocade_programbench
runs="${BENCH_RUNS:-20}"
openings="${BENCH_OPENINGS:-5}"
if [ -n "${BENCH_OUT:-}" ]; then
    out="$BENCH_OUT"
    mkdir -p "$out"
else
    out="$(mktemp -d)"
    trap 'rm -rf "$out"' EXIT
fi
display() { xvfb-run -a -s '-screen 0 2600x1700x24' "$@"; }
load() { cut -d' ' -f1-3 /proc/loadavg; }
started=$(date +%s)
echo "load average at the start: $(load) ($(nproc) cores)"

# ---- 1: two lanes side by side -------------------------------------------------------------------
echo "Lane 1: the whole course headless at 2436x1125 (about 10 minutes)..."
$bench course headless 2436x1125 > "$out/course-headless" &
lane1=$!
echo "Lane 2: the course in a window at 2436x1125 and 2388x1668, still windows, engine against plain SDL..."
(
    display $bench course window 2436x1125 > "$out/course-window"
    display $bench course window 2388x1668 > "$out/course-window-largest"
    display sh -c "
        for size in 1334x750 2436x1125; do
            for kind in star bar caret keys; do $bench still \$kind \$size; done
        done
        $bench idle home; $bench idle lesson:1:1" > "$out/still"
    $bench replay 1 2 > "$out/replay"
    $bench memory > "$out/memory"
    ./build/bench/velocade_bench --benchmark_min_time=0 > "$out/drawing" 2>/dev/null
) &
lane2=$!
wait $lane1
wait $lane2
echo "load average after the lanes: $(load)"
# The lesson of the busiest step: engine against plain SDL there too, alone.
busiest=$(grep '^step ' "$out/course-headless" | grep -v ' between ' | sort -k8 -g -r | head -n 1 | awk '{ print $2 }')
busiest_lesson=$(echo "$busiest" | cut -d: -f1-2 | tr : ' ')
$bench replay $busiest_lesson >> "$out/replay"

# ---- 2: wall times, alone, the cases alternating ------------------------------------------------------
echo "Start-up, $runs launches a case, the four cases in turn..."
display sh -c "
    i=0; while [ \$i -lt $runs ]; do
        for size in 1334x750 2436x1125; do for where in home lesson:2:1; do $bench startup \$size \$where; done; done
        i=\$((i + 1))
    done" > "$out/startup"
echo "Opening a lesson, $openings times each way in turn..."
i=0
while [ "$i" -lt "$openings" ]; do
    lesson=$((i % 4 + 1))
    $bench open key $lesson 1334x750 >> "$out/open"
    $bench open key $lesson 2436x1125 >> "$out/open"
    display $bench open tap $lesson 1334x750 >> "$out/open"
    display $bench open tap $lesson 2436x1125 >> "$out/open"
    $bench open keypause $lesson 1334x750 >> "$out/open"
    i=$((i + 1))
done
for lesson in "1 1" "1 3" "2 1"; do $bench open bridge $lesson >> "$out/open"; done
echo "A light lesson's frames, as measured before..."
$bench frames 1 2 > "$out/frames"
echo "load average at the end: $(load); $(( ($(date +%s) - started) / 60 )) minutes"

# ---- the table -------------------------------------------------------------------------------------------
# The value after NAME on the lines that start with KEY (and whose second field is WHAT, if given).
values() { awk -v key="$2" -v what="${4:-}" -v name="$3" '$1 == key && (what == "" || $2 == what) {
    for (i = 1; i < NF; ++i) if ($i == name) print $(i + 1) }' "$1"; }
# The PCT percentile of the numbers on standard input (nearest rank).
percentile() { sort -g | awk -v p="$1" '{ v[NR] = $1 } END { r = int(p * NR + 0.999999); if (r < 1) r = 1; print v[r] }'; }
summary() { awk '{ printf "p50 %s, p99 %s, max %s ms (%s frames, %s over 16.7 ms)", $6, $8, $10, $4, $12 }'; }

echo
echo "== Frames of the drawing thread (CPU ms), whole course in viewing mode =="
for f in course-headless course-window course-window-largest; do
    printf "%-22s %s; peak memory %s MB\n" "$f" "$(grep '^course ' "$out/$f" | summary)" "$(values "$out/$f" course_virtual_s peak_rss_mb)"
    printf "%-22s steps with p99 over 16.7 ms: %s of %s\n" "" \
        "$(grep '^step ' "$out/$f" | grep -v ' between ' | awk '$8 > 16.7' | wc -l)" "$(grep '^step ' "$out/$f" | grep -vc ' between ')"
    printf "%-22s between lessons (bridge and fades): %s\n" "" "$(grep '^step between ' "$out/$f" | summary)"
done
for f in course-headless course-window; do
    echo "-- the ten busiest steps ($f, by p99) --"
    grep '^step ' "$out/$f" | grep -v ' between ' | sort -k8 -g -r | head -n 10 |
        while read -r line; do printf "  %-8s %s\n" "$(echo "$line" | awk '{ print $2 }')" "$(echo "$line" | summary)"; done
done

echo
echo "== Engine against a plain SDL replay of the same frames' visible pictures (2436x1125) =="
grep -E '^replay_(engine|plain|ratio) ' "$out/replay"
echo "-- by step (median of each step's frames) --"
grep '^replay_step ' "$out/replay" | sort -k7 -g -r

echo
echo "== Start-up to the first drawn frame, window ($runs launches a case) =="
for case in 1334x750-home 1334x750-lesson:2:1 2436x1125-home 2436x1125-lesson:2:1; do
    printf "%-22s p95 %s ms, p50 %s ms, max %s ms\n" "$case" "$(values "$out/startup" startup startup_ms "$case" | percentile 0.95)" \
        "$(values "$out/startup" startup startup_ms "$case" | percentile 0.5)" "$(values "$out/startup" startup startup_ms "$case" | percentile 1)"
done

echo
echo "== Opening a lesson: time beyond the transitions (wall ms; CPU ms of the drawing thread) =="
for way in key-1334x750 key-2436x1125 tap-1334x750 tap-2436x1125 keypause-1334x750 bridge; do
    printf "%-18s p50 %s, p95 %s, max %s ms wall; max %s ms CPU (%s openings)\n" "$way" \
        "$(values "$out/open" open open_beyond_ms "$way" | percentile 0.5)" "$(values "$out/open" open open_beyond_ms "$way" | percentile 0.95)" \
        "$(values "$out/open" open open_beyond_ms "$way" | percentile 1)" "$(values "$out/open" open open_beyond_cpu_ms "$way" | percentile 1)" \
        "$(values "$out/open" open open_beyond_ms "$way" | wc -l)"
done
echo "-- every opening, slow frames as seconds after the key or click:wall ms --"
cat "$out/open"

echo
echo "== A window standing still on a ready step (and, as before, home and lesson 1:1), CPU share of one core over 10 s =="
cat "$out/still"

echo
echo "== Figures kept from before =="
echo "lesson 1:2 frames at 2436x1125 headless, wall time: $(cat "$out/frames")"
echo "whole course headless at 1334x750: $(cat "$out/memory")"
echo
tail -n 20 "$out/drawing"
