#!/bin/sh
# tools/run.sh takes its options as a user expects: -h and --help show its use, any other
# option and a second folder are refused with it, and a start with no folder, no
# TAVRO_HOME and no HOME says a folder must be given; all of them before building or
# writing anything. A folder is still taken, "./-name" too.
# Argument: tools/run.sh of the checkout.
set -u
script=$1
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
# A checkout of the script alone, whose dependency step marks that the build began.
mkdir -p "$top/checkout/tools" "$top/here"
cp "$script" "$top/checkout/tools/run.sh"
printf '#!/bin/sh\n: >"%s/built"\nexit 3\n' "$top" >"$top/checkout/tools/deps.sh"
chmod +x "$top/checkout/tools/run.sh" "$top/checkout/tools/deps.sh"
use=$(sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$script")

# case|arguments|HOME|TAVRO_HOME|status|what the output begins with|the use: only, after it, no|builds
while IFS='|' read -r name arguments home tavro_home expected_status says use_shown builds; do
    rm -f "$top/built"
    # shellcheck disable=SC2086 # the arguments are words
    (cd "$top/here" && exec env -u HOME -u TAVRO_HOME ${home:+HOME=$home} ${tavro_home:+TAVRO_HOME=$tavro_home} \
        "$top/checkout/tools/run.sh" $arguments >"$top/out.txt" 2>"$top/err.txt")
    status=$?
    fail() { echo "FAIL: $name: $1"; cat "$top/out.txt" "$top/err.txt"; exit 1; }
    [ "$status" -eq "$expected_status" ] || fail "exit status $status, not $expected_status"
    output=$(cat "$top/out.txt" "$top/err.txt")
    case "$output" in
        "$says"*) ;;
        *) fail "the output does not begin: $says" ;;
    esac
    case $use_shown in
        only) [ "$output" = "$use" ] && [ ! -s "$top/err.txt" ] || fail "standard output is not the use alone" ;;
        after) [ "$output" = "$says
$use" ] && [ ! -s "$top/out.txt" ] || fail "standard error is not the refusal and the use" ;;
    esac
    if [ "$builds" = no ]; then
        [ ! -e "$top/built" ] || fail "it began to build"
        [ -z "$(ls -A "$top/here")" ] || fail "it wrote $(ls -A "$top/here")"
    else
        [ -e "$top/built" ] || fail "it did not go on to build"
    fi
    echo "$name: as expected"
done <<EOF
-h|-h|$top/home||0|Builds the program|only|no
--help|--help|$top/home||0|Builds the program|only|no
--version|--version|$top/home||2|unknown option: --version|after|no
-e|-e|$top/home||2|unknown option: -e|after|no
two folders|a b|$top/home||2|one working folder at most: a b|after|no
no HOME||||2|HOME is not set: give the working folder|no|no
no HOME, a folder|$top/work|||3||no|yes
no HOME, TAVRO_HOME|||$top/work|3||no|yes
a folder named -x|./-x|$top/home||3||no|yes
EOF
