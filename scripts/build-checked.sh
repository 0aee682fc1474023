#!/bin/sh
# Configures and builds everything into build-checked/ with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer at -O1; the resource tools are checked too, as they run in the build.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
. ./scripts/sanitizer-env.sh
cmake -S . -B build-checked -G Ninja -DCMAKE_BUILD_TYPE=Checked -DVELOCADE_SANITIZE=ON -DVELOCADE_BENCH=OFF
cmake --build build-checked -j2 "$@"
