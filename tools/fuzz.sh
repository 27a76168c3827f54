#!/usr/bin/env bash
# Builds a fuzz target for AFL++ (build-afl/) and runs it on its corpus, then says how
# many inputs it ran and how fast.
#   tools/fuzz.sh [-n INSTANCES] TARGET [MINUTES]
# MINUTES defaults to 10 (fractions allowed). -n (or TAVRO_FUZZ_INSTANCES) runs that many
# afl-fuzz processes, one main and the rest secondaries, one core each. Findings stay in
# build-afl/findings/TARGET/*/crashes and hangs; a later run on the same target resumes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
instances=${TAVRO_FUZZ_INSTANCES:-1}
while getopts n: option; do
  case $option in
    n) instances=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
targets=$(cd "$root/tests/fuzz/corpus" && ls)
if [ $# -lt 1 ] || [ ! -d "$root/tests/fuzz/corpus/$1" ]; then
  echo "usage: tools/fuzz.sh [-n INSTANCES] TARGET [MINUTES]; targets:" $targets >&2
  exit 2
fi
target=$1
seconds=$(awk -v m="${2:-10}" 'BEGIN { s = int(m * 60); print (s > 0 ? s : 1) }')

"$root/tools/deps.sh"
if ! command -v afl-fuzz >/dev/null; then
  sudo_cmd=(); [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq afl++
fi

build=$root/build-afl
export AFL_QUIET=1
CC=afl-gcc CXX=afl-g++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVRO_FUZZ_AFL=ON >/dev/null
cmake --build "$build" -j "${TAVRO_JOBS:-$(nproc)}" --target "${target}_fuzz"

findings=$build/findings/$target
mkdir -p "$findings"
# The targets' scratch folders; a fork server ends killed, so they are removed here.
scratch=$(mktemp -d -p "$([ -d /dev/shm ] && echo /dev/shm || echo /tmp)" tavro-fuzz.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_AUTORESUME=1

# The figures of each instance: "execs_done run_time crashes hangs" (a resumed instance
# counts on from its earlier runs).
figures() {
  awk '$1 == "execs_done" { e = $3 } $1 == "run_time" { t = $3 } $1 == "saved_crashes" { c = $3 }
       $1 == "saved_hangs" { h = $3 } END { print e + 0, t + 0, c + 0, h + 0 }' "$1" 2>/dev/null || echo 0 0 0 0
}
declare -A before
for ((k = 0; k < instances; ++k)); do
  name=main; ((k > 0)) && name=secondary$k
  before[$name]=$(figures "$findings/$name/fuzzer_stats")
done

# CPU seconds of the finished children of this shell, the afl-fuzz processes with theirs
# (`times` in this shell, not in a subshell, which has no children).
cpu_seconds() {
  times >"$scratch/times"
  awk 'NR == 2 { for (i = 1; i <= 2; ++i) { split($i, t, /[ms]/); s += t[1] * 60 + t[2] } print s }' "$scratch/times"
}

echo "fuzzing $target for $seconds s with $instances instance(s); logs in $findings/*.log"
cpu_seconds >"$scratch/cpu"; read -r cpu_before <"$scratch/cpu"
pids=()
for name in "${!before[@]}"; do
  role=(-S "$name"); [ "$name" = main ] && role=(-M main)
  afl-fuzz -V "$seconds" "${role[@]}" -i "$root/tests/fuzz/corpus/$target" -o "$findings" \
    -- "$build/tests/fuzz/${target}_fuzz" >"$findings/$name.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=$?; done
cpu_seconds >"$scratch/cpu"; read -r cpu_after <"$scratch/cpu"
cpu=$(awk -v a="$cpu_after" -v b="$cpu_before" 'BEGIN { print a - b }')

total_execs=0
total_speed=0
for name in $(printf '%s\n' "${!before[@]}" | sort); do
  read -r e0 t0 _ _ <<<"${before[$name]}"
  read -r e1 t1 crashes hangs <<<"$(figures "$findings/$name/fuzzer_stats")"
  execs=$((e1 - e0))
  speed=$(( t1 > t0 ? execs / (t1 - t0) : 0 ))
  printf '%-12s %10d inputs  %7d inputs/s  %d crashes  %d hangs\n' "$name" "$execs" "$speed" "$crashes" "$hangs"
  total_execs=$((total_execs + execs))
  total_speed=$((total_speed + speed))
done
echo "$target: $total_execs inputs, $total_speed inputs/s in all," \
  "$(awk -v n="$total_execs" -v c="$cpu" 'BEGIN { printf "%d", (c > 0 ? n / c : 0) }') a CPU second; findings in $findings"
((status == 0)) || echo "afl-fuzz failed: see the logs" >&2
exit $status
