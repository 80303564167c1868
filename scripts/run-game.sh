#!/usr/bin/env bash
# Sets up a fresh machine, builds the game in Release and runs it: in a window on a desktop,
# headless when there is no display. Extra arguments go to the game, for example: --headless --frames 600 --seed 1
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)" --target runner
exec "$build/app/runner" --data "$root/data" "$@"
