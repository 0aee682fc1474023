#!/bin/sh
# The soak, in the sanitizer build: viewing mode plays the whole course three times in one
# process at 1334x750, 2436x1125 and 2048x1536, in both languages (about 12 minutes on two cores).
set -eu
cd "$(dirname "$0")/.."
./scripts/build-checked.sh
. ./scripts/sanitizer-env.sh
cd build-checked
ctest --output-on-failure -j2 -R '^Screens/Soak\.'
