#!/usr/bin/env bash
# A short fuzz run of every file reader, for the test command: builds the fuzz project into
# build-fuzz/ and runs each target on its committed seeds for a few seconds (default 10, at
# most 30; FUZZ_SECONDS sets it). Exits non-zero on any crash or sanitizer report.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${FUZZ_SECONDS:-10}"
[[ "$seconds" =~ ^[0-9]+$ && "$seconds" -gt 0 ]] || { echo "fuzz-smoke.sh: FUZZ_SECONDS must be a positive whole number" >&2; exit 2; }
((seconds <= 30)) || seconds=30
exec "$root/scripts/fuzz.sh" all "$seconds"
