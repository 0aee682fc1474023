#!/bin/sh
# Builds Velocade with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer into
# build-checked/ and runs the whole test suite there (the soak has its own script,
# scripts/soak.sh), then a short fuzzing run of every file reader; exits non-zero on any failure
# or sanitizer report.
set -eu
cd "$(dirname "$0")"
./scripts/build-checked.sh
. ./scripts/sanitizer-env.sh
(cd build-checked && ctest --output-on-failure -j2 -E '^Screens/Soak\.')
./scripts/fuzz-smoke.sh
