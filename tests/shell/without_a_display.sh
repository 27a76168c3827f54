#!/bin/sh
# A program started where no window can be seen ends at once with a message on standard
# error, having written nothing; the message suggests the command that started it under a
# virtual display. Arguments: that command as the message must give it, then the program
# and its arguments.
set -u
expected=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$@" </dev/null >out.txt 2>err.txt
status=$?
fail() { echo "$1"; cat err.txt; exit 1; }
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
grep -q "画面がありません" err.txt || fail "standard error does not say there is no display"
case "$(cat err.txt)" in
  *"：xvfb-run -a $expected") ;;
  *) fail "standard error does not suggest: xvfb-run -a $expected" ;;
esac
[ "$(ls)" = "$(printf 'err.txt\nout.txt')" ] || fail "files were written: $(ls)"
echo "ends at once without a display"
