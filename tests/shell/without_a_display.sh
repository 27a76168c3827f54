#!/bin/sh
# A program started where no window can be seen ends at once with a message on standard
# error, having written nothing: no display named, a display number no server answers, a
# host that does not exist, a Wayland socket that is not there, an X server that refuses
# the connection. The message names the display it tried and suggests the command that
# started it under a virtual display. A video driver chosen on purpose still runs.
# Arguments: that command as the message must give it, then the program and its arguments.
set -u
expected=$1
shift
top=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb"; rm -rf "$top"' EXIT
mkdir "$top/runtime"
chmod 700 "$top/runtime"
fail() {
    echo "FAIL: $case_: $1"
    cat "$top/err.txt" "$work/err.txt" 2>/dev/null
    exit 1
}

# A display number with no server: neither its socket nor its lock exists.
free=297
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

# An X server that lets in only clients with its cookie, which none here has.
xauth -q -f "$top/cookies" add :0 MIT-MAGIC-COOKIE-1 "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2>/dev/null
timeout 120 Xvfb -displayfd 3 -auth "$top/cookies" -nolisten tcp 3>"$top/display" >/dev/null 2>&1 &
xvfb=$!
i=0
while [ ! -s "$top/display" ]; do
    i=$((i + 1))
    [ $i -le 300 ] || { echo "the virtual display did not start"; exit 1; }
    sleep 0.1
done
refusing=:$(cat "$top/display")

# case, environment, what standard error says of the display
while IFS='|' read -r name environment display; do
    case_=$name
    work=$top/$name
    mkdir "$work"
    start_ns=$(date +%s%N)
    # shellcheck disable=SC2086 # the environment is a list of assignments
    (cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XAUTHORITY \
        XDG_RUNTIME_DIR="$top/runtime" $environment timeout 20 "$@" </dev/null >"$top/out.txt" 2>"$top/err.txt")
    status=$?
    took=$((($(date +%s%N) - start_ns) / 1000000))
    [ -z "$(ls -A "$work")" ] || fail "files were written: $(ls -A "$work")"
    mv "$top/err.txt" "$work/err.txt"
    [ "$status" -eq 1 ] || fail "exit status $status, not 1"
    # At once: the bound only leaves room for a loaded machine and the sanitizers.
    [ "$took" -lt 10000 ] || fail "ended only after $took ms"
    message=$(grep -F "ウィンドウを開けません（" "$work/err.txt")
    case "$message" in
        *"ウィンドウを開けません（$display"*) ;;
        *) fail "standard error does not say: ウィンドウを開けません（$display" ;;
    esac
    case "$message" in
        *"：xvfb-run -a $expected") ;;
        *) fail "standard error does not suggest: xvfb-run -a $expected" ;;
    esac
    echo "$name: ends after $took ms"
done <<EOF
no display||画面がありません
free display number|DISPLAY=:$free|DISPLAY=:$free の画面に接続できません：
host that does not exist|DISPLAY=nosuchhost.invalid:0|DISPLAY=nosuchhost.invalid:0 の画面に接続できません：
missing Wayland socket|WAYLAND_DISPLAY=wayland-97|WAYLAND_DISPLAY=wayland-97 の画面に接続できません：
refusing X server|DISPLAY=$refusing XAUTHORITY=$top/none|DISPLAY=$refusing の画面に接続できません：
EOF

# A driver chosen on purpose is taken as it is: the command runs (and may end by itself).
case_=dummy
work=$top/dummy
mkdir "$work"
(cd "$work" && exec env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 2 "$@" </dev/null >out.txt 2>err.txt)
status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 124 ] || fail "exit status $status: it did not run"
echo "dummy driver: runs"
