#!/bin/sh
# Configures and builds everything into build/ (resources included).
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build -j2 "$@"
