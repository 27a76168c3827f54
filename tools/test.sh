#!/usr/bin/env bash
# Builds and runs every test: once normally (build/), once with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/). The two run side by side, the sanitizer
# one at a lower priority, so that its compiling fills the cores the normal tests leave
# idle. Each writes its output to test.log in its build folder; a failing one's is shown.
#   tools/test.sh [-j N]    N jobs for each (TAVRO_JOBS=N too); default: every core
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${TAVRO_JOBS:-$(nproc)}
while getopts j: option; do
  case $option in
    j) jobs=$OPTARG ;;
    *) echo "usage: tools/test.sh [-j JOBS]" >&2; exit 2 ;;
  esac
done
"$root/tools/deps.sh"

# variant NAME FOLDER NICENESS CMAKE_OPTIONS...: configures, builds and runs the tests.
variant() {
  local name=$1 dir=$2 niceness=$3
  shift 3
  mkdir -p "$dir"
  local log=$dir/test.log start=$SECONDS
  : >"$log"
  step() {
    local what=$1
    shift
    if ! nice -n "$niceness" "$@" >>"$log" 2>&1; then
      echo "$name: $what failed after $((SECONDS - start)) s; from $log:"
      grep -vE '^\[[0-9]+/[0-9]+\] |^ +Start +[0-9]+: |Test +#[0-9]+: .* Passed ' "$log"
      return 1
    fi
    echo "$name: $what done at $((SECONDS - start)) s"
  }
  step configuring cmake -S "$root" -B "$dir" -G Ninja "$@" &&
    step building cmake --build "$dir" -j "$jobs" &&
    step testing ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300 &&
    { grep -E 'tests passed|tests failed' "$log" | sed "s/^/$name: /" || true; }
}

variant normal "$root/build" 0 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRO_BENCHMARKS=ON &
normal=$!
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions="$root/tools/lsan.supp" \
  variant sanitizer "$root/build-sanitize" 10 -DCMAKE_BUILD_TYPE=Debug -DTAVRO_SANITIZE=ON &
sanitizer=$!
status=0
wait $normal || status=1
wait $sanitizer || status=1
if ((status)); then
  echo "tests failed ($SECONDS s)"
  exit 1
fi
echo "all tests passed in $SECONDS s"
