#!/bin/sh
# The program started where no window can be seen ends at once with a message on standard
# error, having written nothing. Argument: the program.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$program" </dev/null >out.txt 2>err.txt
status=$?
fail() { echo "$1"; cat err.txt; exit 1; }
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
grep -q "画面がありません" err.txt || fail "standard error does not say there is no display"
grep -q "xvfb-run" err.txt || fail "standard error does not say how to start"
[ "$(ls)" = "$(printf 'err.txt\nout.txt')" ] || fail "files were written: $(ls)"
echo "ends at once without a display"
