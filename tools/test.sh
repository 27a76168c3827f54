#!/usr/bin/env bash
# Builds and runs every test: once normally, once with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh"
jobs=$(nproc)
run() {
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
}
run "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRO_BENCHMARKS=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions="$root/tools/lsan.supp" \
  run "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DTAVRO_SANITIZE=ON
echo "all tests passed"
