#!/bin/sh
# Builds Velocade and runs it: in a window where there is a display, otherwise a short
# headless demo whose output is listed at the end. Extra arguments go to the program.
set -eu
cd "$(dirname "$0")"
./scripts/build.sh --target velocade

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec ./build/velocade "$@"
fi

demo="$(pwd)/build/demo"
rm -rf "$demo"
mkdir -p "$demo"
echo "No display: running the headless demo."
(cd "$demo" && ../velocade --headless --seed 1 --data-dir "$demo/data" --events "$demo/events.jsonl" \
    --script "$(pwd)/../../tools/demo.script" "$@")
echo "Demo output in $demo:"
ls -1 "$demo" | grep -v '^data$' | sed "s|^|  $demo/|"
