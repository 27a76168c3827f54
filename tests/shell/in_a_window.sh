#!/bin/sh
# The program in a window of a virtual display of the test's own, driven as a user would: keys
# and closes sent to its window, a stop signal, the display stopped. The window is centred
# on a screen that holds it; on a smaller one its top-left corner is on it. Closing the window on
# an input screen asks first (N goes back with the edits, which are then saved; Y or a
# second close ends it); elsewhere a close ends it at once. A stop signal or the loss of
# the display ends it at once through the cleanup path: no temporary file stays.
# Arguments: the program, window_user (tests/support/window_user.cpp), the samples folder,
# late_wakeup_probe (tests/support/late_wakeup_probe.cpp).
set -u
program=$1
user=$2
samples=$3
probe=$4
top=$(mktemp -d)
xvfb=
small_xvfb=
pid=

run=$top
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" && wait "$xvfb";
      [ -n "$small_xvfb" ] && kill "$small_xvfb" && wait "$small_xvfb"; rm -rf "$top"' EXIT
fail() {
    echo "FAIL: ${case_:-}: $1"
    [ -f "$run/err.txt" ] && cat "$run/err.txt"
    exit 1
}

# Waits up to 60 s for a file with something in it.
await() {
    i=0
    while [ ! -s "$1" ]; do
        i=$((i + 1))
        [ $i -le 600 ] || fail "$2"
        sleep 0.1
    done
}

# The server picks a free display itself and does not start afresh whenever its last client
# goes; it ends within minutes whatever happens here.
timeout 180 Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$top/display" >/dev/null 2>&1 &
xvfb=$!
await "$top/display" "the virtual display did not start"
display=:$(cat "$top/display")

# The last event SDL sends to wake its wait may reach the server after the window is gone,
# as the program quits: that refusal must not end the program with an error.
case_=late-wakeup
DISPLAY=$display "$probe" >"$top/probe.txt" 2>&1
status=$?
[ $status -eq 0 ] || { cat "$top/probe.txt"; fail "exit status $status"; }

# The program started in a fresh folder with the sample data; the data folder's options
# name the output method.
start() {
    case_=$1
    run=$top/$1
    mkdir -p "$run/samples"
    cp "$samples"/SAKURA-1.TVZ "$samples"/SAKURA-1F.TVN "$samples"/SAKURA-1.BOR "$run/samples/"
    printf '1\r\n' >"$run/COVER.FNT"
    printf '%s\r\n' "$run/samples/" >"$run/DRIVE.OP"
    printf '"%s"\r\n"x"\r\n"y"\r\n.25\r\n' "$2" >"$run/samples/TAVRO.OP"
    # A background job ignores SIGINT unless told otherwise.
    (cd "$run" && DISPLAY=$display CUPS_SERVER=/nonexistent/cups.sock \
        exec env --default-signal=INT "$program" >out.txt 2>err.txt) &
    pid=$!
}

act() { DISPLAY=$display "$user" "$pid" "$@" || fail "could not reach the window"; }

# Not yet ended: a process that has, waits as a zombie until the shell takes its status.
running() {
    state=$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null)
    [ -n "$state" ] && [ "$state" != Z ]
}

# Waits for the program to end, up to 5 s or the seconds given (a run that has work to do
# yet); gives its exit status in `status`.
ended() {
    i=0
    while running; do
        i=$((i + 1))
        [ $i -le $((${1:-5} * 10)) ] || fail "still running ${1:-5} s later"
        sleep 0.1
    done
    wait "$pid"
    status=$?
    pid=
}

expect_status() { [ "$status" -eq "$1" ] || fail "exit status $status, not $1"; }

no_temporaries() {
    left=$(find "$run" \( -name 'GRAPH.$$$' -o -name 'tempDXF.$$$' -o -name '*.tmp-*' \) -print)
    [ -z "$left" ] || fail "temporaries left: $left"
}

data_file_holds() { grep -q "$1" "$run/samples/SAKURA-1.TVZ" || fail "the data file does not hold $1"; }
data_file_unchanged() { cmp -s "$samples/SAKURA-1.TVZ" "$run/samples/SAKURA-1.TVZ" || fail "the data file changed"; }

# The header screen of the sample, with the borehole name "No.1" edited to "No.1z".
edited="1 Down Return Down z"

start menu 'CONS:'
corner=$(act corner)
[ "$corner" = "126 128" ] || fail "the window's corner is at $corner, not centred at 126 128"
act close
ended
expect_status 0

# A screen smaller than the window, as a server's virtual display may be.
timeout 180 Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$top/small" >/dev/null 2>&1 &
small_xvfb=$!
await "$top/small" "the small virtual display did not start"
large=$display
display=:$(cat "$top/small")
start small-screen 'CONS:'
corner=$(act corner)
[ "$corner" = "0 0" ] || fail "the window's corner is at $corner, not at 0 0"
act close
ended
expect_status 0
display=$large

start no-keeps-edits 'CONS:'
act $edited close n Escape Escape Escape Escape a b 5
ended 60
expect_status 0
data_file_holds '"No.1z"'
no_temporaries

start yes-discards 'CONS:'
act $edited close y
ended 30
expect_status 0
data_file_unchanged

start second-close 'CONS:'
act $edited close close
ended 30
expect_status 0
data_file_unchanged

# The first close asks; a stop signal then ends the program without asking.
start term-at-the-question 'CONS:'
act $edited close
sleep 0.5
running || fail "ended at the first close"
kill -TERM "$pid"
ended
expect_status 143
data_file_unchanged
no_temporaries

# An options file edited by hand, its pitch after an empty line, in either line end: the
# import takes its output method and company lines, and the run keeps them in it.
for ends in crlf cr; do
    start "options-past-an-empty-line-$ends" XDF
    if [ $ends = cr ]; then
        printf '"XDF"\r"x"\r"y"\r\r.25\r' >"$run/samples/TAVRO.OP"
    else
        printf '"XDF"\r\n"x"\r\n"y"\r\n\r\n.25\r\n' >"$run/samples/TAVRO.OP"
    fi
    # The import on the first row; its last depth and time count typed on the header.
    act 1 Return Return Return Return Return Return Return Return Return Return Return Return \
        Home 1 4 period 7 5 Return Home 5 Escape Escape Escape Escape
    await "$run/samples/SAKURA-1F_Tavro6.xdf" "the run made no XDF drawing"
    sleep 0.5
    printf '"XDF"\r\n"x"\r\n"y"\r\n.25\r\n' >"$run/expected.OP"
    cmp -s "$run/expected.OP" "$run/samples/TAVRO.OP" || fail "TAVRO.OP lost its lines: $(od -c "$run/samples/TAVRO.OP")"
    grep -q '^"x"' "$run/samples/SAKURA-1F.TVZ" || fail "the data set did not take the company lines"
    act 5
    ended
    expect_status 0
done

# Options edited by hand whose pitch cannot be read as it stands: after a line of blanks, or
# missing. The method and company lines stay: a missing pitch is written anew as .25 when
# the import is opened, and the run, on DXF, keeps them in the file.
printf '"DXF"\r\n"x"\r\n"y"\r\n.25\r\n' >"$top/dxf.OP"
for options in blanks-before-the-pitch no-pitch; do
    start "options-$options" DXF
    if [ $options = no-pitch ]; then
        printf '"DXF"\r\n"x"\r\n"y"\r\n' >"$run/samples/TAVRO.OP"
    else
        printf '"DXF"\r\n"x"\r\n"y"\r\n   \r\n.25\r\n' >"$run/samples/TAVRO.OP"
    fi
    act 1 Return
    if [ $options = no-pitch ]; then
        i=0
        until cmp -s "$top/dxf.OP" "$run/samples/TAVRO.OP"; do
            i=$((i + 1))
            [ $i -le 100 ] || fail "opening the import lost the options: $(od -c "$run/samples/TAVRO.OP")"
            sleep 0.1
        done
    fi
    act Return Return Return Return Return Return Return Return Return Return Return \
        Home 1 4 period 7 5 Return Home 5 Escape Escape Escape Escape
    await "$run/samples/SAKURA-1F_Tavro6.dxf" "the run made no DXF drawing"
    sleep 0.5
    [ -s "$run/samples/SAKURA-1F_Tavro1.dxf" ] || fail "the run made no first DXF drawing"
    cmp -s "$top/dxf.OP" "$run/samples/TAVRO.OP" || fail "TAVRO.OP lost its lines: $(od -c "$run/samples/TAVRO.OP")"
    act 5
    ended
    expect_status 0
done

# 図化下部 emptied on the header: the enlarged drawing spans the drilled length, as it does
# when the saved file, which holds 0 there, is reopened and run unedited.
start blank-plot-bottom XDF
act 1 Down Return Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Home \
    Escape Escape Escape Escape
await "$run/samples/SAKURA-1_Tavro6.xdf" "the run made no XDF drawing"
sleep 0.5
grep -q '/ 0/ 0/ 2"' "$run/samples/SAKURA-1.TVZ" || fail "the data file does not hold the blank plot bottom"
mv "$run/samples/SAKURA-1_Tavro6.xdf" "$run/blank.xdf"
act 1 Down Return Escape Escape Escape Escape
await "$run/samples/SAKURA-1_Tavro6.xdf" "the reopened file made no XDF drawing"
sleep 0.5
cmp -s "$run/blank.xdf" "$run/samples/SAKURA-1_Tavro6.xdf" ||
    fail "the enlarged drawing differs from the one of the reopened file"
act 5
ended
expect_status 0

# The drawing's printer dialog waits with the drawing's spool file on disk.
at_the_drawing_dialog() {
    start "$1" PRINTER
    act 1 Down Return Escape Escape Escape Escape
    await "$run/GRAPH.\$\$\$" "the drawing was not made"
}

at_the_drawing_dialog int-at-a-dialog
kill -INT "$pid"
ended
expect_status 130
no_temporaries

at_the_drawing_dialog display-lost
kill "$xvfb"
wait "$xvfb"
xvfb=
ended
expect_status 1
grep -q "画面との接続が切れました" "$run/err.txt" || fail "standard error does not say the display was lost"
no_temporaries

echo "closes ask on input screens; stop signals and a lost display end the program at once, leaving no temporaries"
