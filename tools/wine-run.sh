#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine: the Windows build's
# CMAKE_CROSSCOMPILING_EMULATOR (cmake/mingw-w64-x86_64.cmake), and usable by hand.
#
#   tools/wine-run.sh STATE_DIR PROGRAM [ARGUMENTS...]   runs PROGRAM, returns its exit code
#   tools/wine-run.sh STATE_DIR --start                  only prepares the prefix and display
#   tools/wine-run.sh STATE_DIR --stop                   ends Wine's server and the display
#
# STATE_DIR (the build tree's wine/ folder) holds a private Wine prefix and the Xvfb display
# that the programs show their windows on. The first call makes both, under a lock, so
# that tests started in parallel share one prefix: making a prefix takes Wine several
# seconds. A display already given in PLATEWISE_WINE_DISPLAY is used instead of Xvfb.
#
# Wine's server, the X server and the program itself run detached from the caller's output
# (the program's output is passed on when it has ended), so that CTest, which waits for
# every holder of a test's output to let go, sees each test end with its program.
# The server stays PLATEWISE_WINE_LINGER seconds (default 30) after its last program, and
# Xvfb a little longer. --stop ends both at once.
set -euo pipefail

if [ "$#" -lt 2 ]; then
    echo "usage: $0 STATE_DIR PROGRAM [ARGUMENTS...] | STATE_DIR --start | STATE_DIR --stop" >&2
    exit 2
fi

mkdir -p "$1"
state=$(cd "$1" && pwd)
shift
log=$state/wine.log

if [ -x /usr/lib/wine/wine64 ]; then
    wine=/usr/lib/wine/wine64
    export WINELOADER=$wine
else
    wine=$(command -v wine64 || command -v wine)
fi
if [ -x /usr/lib/wine/wineserver64 ]; then
    wineserver=/usr/lib/wine/wineserver64
else
    wineserver=$(command -v wineserver)
fi

export WINEPREFIX=$state/prefix
export WINEARCH=win64
export WINEDEBUG=-all
# No menu entries, icons or file types on the host for what is installed in the prefix.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"

display_alive() {
    [ -s "$state/xvfb.pid" ] && [ -s "$state/display" ] &&
        kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null &&
        [ -S "/tmp/.X11-unix/X$(cat "$state/display")" ]
}

# True while a process other than this one runs with this prefix: Wine's server, its
# services and desktop, the programs, and calls of this script.
prefix_in_use() {
    local environ
    for environ in /proc/[0-9]*/environ; do
        [ "$environ" != "/proc/$$/environ" ] || continue
        if grep -qzx "WINEPREFIX=$WINEPREFIX" "$environ" 2>/dev/null; then
            return 0
        fi
    done
    return 1
}

# Runs Xvfb on the first free display number, records it, and ends it once nothing has
# used the prefix for a while (Wine's server lingers after its last program).
keep_display() {
    env -u WINEPREFIX Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp \
        3>"$state/display.new" </dev/null >>"$log" 2>&1 &
    local xvfb=$!
    echo "$xvfb" >"$state/xvfb.pid"
    sleep 15
    while kill -0 "$xvfb" 2>/dev/null && prefix_in_use; do
        sleep 2
    done
    kill "$xvfb" 2>/dev/null || true
}

start_display() {
    rm -f "$state/display" "$state/xvfb.pid" "$state/display.new"
    setsid "$0" "$state" --keep-display </dev/null >>"$log" 2>&1 9>&- &
    local number
    for _ in $(seq 200); do
        number=$(cat "$state/display.new" 2>/dev/null || true)
        if [ -n "$number" ] && [ -S "/tmp/.X11-unix/X$number" ] && [ -s "$state/xvfb.pid" ]; then
            echo "$number" >"$state/display"
            return
        fi
        sleep 0.05
    done
    echo "wine-run.sh: Xvfb did not start (see $log)" >&2
    exit 1
}

# Wine's first start in an empty prefix creates it (several seconds). The X11 driver is
# told not to let a window manager manage the windows: Xvfb has none, and with managed
# windows every show and hide waits for one in vain.
make_prefix() {
    rm -rf "$WINEPREFIX" "$state/prefix.ready"
    # No prompts to download Mono or Gecko, which the programs do not use.
    WINEDLLOVERRIDES="$WINEDLLOVERRIDES;mscoree,mshtml=" "$wine" wineboot --init </dev/null >>"$log" 2>&1 9>&-
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
        </dev/null >>"$log" 2>&1 9>&-
    # Wine's own fonts (Debian's fonts-wine): MS Sans Serif, the windows' font, and Marlett,
    # which draws the title-bar buttons. Wine takes them from the prefix's Fonts folder.
    if [ -d /usr/share/wine/fonts ]; then
        mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
        cp /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon \
            "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    fi
    touch "$state/prefix.ready"
}

stop() {
    if [ -d "$WINEPREFIX" ]; then
        "$wineserver" -k </dev/null >>"$log" 2>&1 || true
    fi
    if [ -s "$state/xvfb.pid" ]; then
        kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
    fi
    rm -f "$state/xvfb.pid" "$state/display"
}

if [ "$1" = "--keep-display" ]; then
    keep_display
    exit 0
fi
exec 9>"$state/lock"
flock 9
if [ "$1" = "--stop" ]; then
    stop
    exit 0
fi
if [ -n "${PLATEWISE_WINE_DISPLAY:-}" ]; then
    export DISPLAY=$PLATEWISE_WINE_DISPLAY
else
    if ! display_alive; then
        start_display
    fi
    export DISPLAY=:$(cat "$state/display")
fi
if [ ! -f "$state/prefix.ready" ]; then
    make_prefix
fi
# The server for this prefix, started here when none runs, apart from the caller's output;
# so are the processes that Wine starts once per server (services, the desktop window), by
# a first program that creates a window: rundll32 running GetDesktopWindow.
if "$wineserver" -p"${PLATEWISE_WINE_LINGER:-30}" </dev/null >>"$log" 2>&1 9>&-; then
    "$wine" rundll32.exe user32.dll,GetDesktopWindow </dev/null >>"$log" 2>&1 9>&- || true
fi
exec 9>&-

if [ "$1" = "--start" ]; then
    exit 0
fi

# The program writes to files, not to the caller's output: whatever Wine starts from it and
# leaves running (a service, a helper) then holds no pipe of the caller's open, and the
# caller sees the end of the program as soon as it has ended.
output=$(mktemp "$state/output.XXXXXX")
errors=$(mktemp "$state/errors.XXXXXX")
trap 'kill "${program:-}" 2>/dev/null || true' INT TERM
run_program() {
    "$wine" "$@" </dev/null >"$output" 2>"$errors" &
    program=$!
    status=0
    wait "$program" || status=$?
}
run_program "$@"
# Now and then Wine loses a program at its start (a CI run saw a test program end in 20 ms
# with a failure status and not a byte of output, and the next tests start a new server).
# A failure with no output on either stream is therefore run once more, and said so: a
# program that really fails that way fails again.
if [ "$status" -ne 0 ] && [ ! -s "$output" ] && [ ! -s "$errors" ]; then
    echo "wine-run.sh: $1 ended with status $status and no output; running it once more" |
        tee -a "$log" >&2
    run_program "$@"
fi
cat "$output"
cat "$errors" >&2
rm -f "$output" "$errors"
exit "$status"
