#!/bin/sh
# A fuzz target removes, as it starts, the scratch folders that runs killed by a signal
# left (their process gone, or of the older form and an hour old), and no other.
# Arguments: a fuzz target, one input for it.
set -u
parent=$(mktemp -d)
trap 'rm -rf "$parent"' EXIT
sh -c 'exit 0' &
gone=$!
wait $gone
mkdir "$parent/tavro-fuzz-$gone-AbCd12" "$parent/tavro-fuzz-$$-AbCd12" \
    "$parent/tavro-fuzz-Old123" "$parent/tavro-fuzz-New123" "$parent/other-$gone-AbCd12"
touch -d '2 hours ago' "$parent/tavro-fuzz-Old123"
TMPDIR=$parent "$1" "$2" >/dev/null || { echo "FAIL: the target did not run"; exit 1; }
left=$(cd "$parent" && LC_ALL=C ls | tr '\n' ' ')
[ "$left" = "other-$gone-AbCd12 tavro-fuzz-$$-AbCd12 tavro-fuzz-New123 " ] || { echo "FAIL: left: $left"; exit 1; }
echo "stale scratch folders removed, live and young ones kept"
