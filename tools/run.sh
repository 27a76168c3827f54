#!/usr/bin/env bash
# Builds the program and starts it. Its current folder, which holds the settings and
# the data folders, is ./run (made from samples/ on the first start).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target tavro
mkdir -p "$root/run"
if [ -z "$(ls -A "$root/run")" ] && [ -d "$root/samples" ]; then cp -r "$root/samples/." "$root/run/"; fi
cd "$root/run"
exec "$root/build/src/tavro" "$@"
