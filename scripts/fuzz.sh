#!/usr/bin/env bash
# Runs the fuzz targets of the file readers (fuzz/) for a given time each.
#
#   scripts/fuzz.sh TARGET|all [SECONDS]     (default: all, 60 s each)
#
# Builds the fuzz project with clang into build-fuzz/ (or $FUZZ_BUILD_DIR) first. The committed
# seeds in fuzz/corpus/TARGET are read but never written: what a run discovers goes to
# build-fuzz/corpus/TARGET and is reused by the next run. A crash, a sanitizer report, a
# broken promise or an allocation over the limit stops the target, leaves the input in
# build-fuzz/artifacts/ and makes the script exit non-zero.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
target="${1:-all}"
seconds="${2:-60}"
[[ "$seconds" =~ ^[0-9]+$ && "$seconds" -gt 0 ]] || { echo "fuzz.sh: SECONDS must be a positive whole number" >&2; exit 2; }

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is missing (Debian package: clang)" >&2
  exit 2
fi
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
mkdir -p "$build"
if ! { [[ -f "$build/CMakeCache.txt" ]] || cmake -S "$root/fuzz" -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++; } \
    >"$build/build.log" 2>&1 || ! cmake --build "$build" -j2 >>"$build/build.log" 2>&1; then
  tail -n 30 "$build/build.log" >&2
  echo "fuzz.sh: the fuzz targets do not build (see $build/build.log)" >&2
  exit 2
fi

targets=()
if [[ "$target" == all ]]; then
  for binary in "$build"/fuzz_*; do [[ -x "$binary" ]] && targets+=("${binary##*/fuzz_}"); done
else
  [[ -x "$build/fuzz_$target" ]] || { echo "fuzz.sh: no target \"$target\" (see fuzz/*.fuzz.cpp)" >&2; exit 2; }
  targets=("$target")
fi

failed=()
for name in "${targets[@]}"; do
  work="$build/corpus/$name"
  mkdir -p "$work" "$build/artifacts"
  echo "== $name: $seconds s"
  # 512 MB is far above anything a reader may allocate for a file under its limits.
  if ! "$build/fuzz_$name" -max_total_time="$seconds" -malloc_limit_mb=512 -rss_limit_mb=2048 \
      -artifact_prefix="$build/artifacts/$name-" -print_final_stats=1 \
      "$work" "$root/fuzz/corpus/$name" >"$build/$name.log" 2>&1; then
    failed+=("$name")
    echo "   FAILED: see $build/$name.log and $build/artifacts/"
    grep -m1 -E "ERROR: |runtime error|broken promise" "$build/$name.log" | sed 's/^/   /' || true
  fi
  grep -E "stat::number_of_executed_units|^Done " "$build/$name.log" | sed 's/^/   /' || true
done

if ((${#failed[@]})); then
  echo "fuzz.sh: ${#failed[@]} target(s) failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz.sh: ${#targets[@]} target(s) ran clean"
