#!/usr/bin/env bash
# Start-up to the first frame of the main menu, measured from launch, in a fresh working
# folder under its own virtual display. Usage: bench/startup.sh [build folder] [runs]
# Runs are a second apart, as a user starts the program: started back to back, each run
# waits for the display server and the kernel to finish tearing down the one before
# (a bare SDL window then takes 70-80 ms to open instead of 20).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
runs=${2:-15}
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/data"
printf '1\r\n' > "$work/COVER.FNT"
printf '%s/data/\r\n' "$work" > "$work/DRIVE.OP"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 & xvfb=$!
sleep 1
cd "$work"
for _ in $(seq "$runs"); do
  sleep 1
  DISPLAY=$display TAVRO_STARTUP_TIMING=$(date +%s%N) "$build/src/tavro"
done | awk '{print $5}' | sort -n | awk '{a[NR]=$1} END {printf "start-up to the main menu: min %.0f ms, median %.0f ms over %d runs\n", a[1], a[int((NR+1)/2)], NR}'
