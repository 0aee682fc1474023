#!/bin/sh
# Builds Velocade and runs the whole test suite, then a short fuzzing run of every file reader;
# exits non-zero on any failure.
set -eu
cd "$(dirname "$0")"
./scripts/build.sh
(cd build && ctest --output-on-failure -j2)
./scripts/fuzz-smoke.sh
