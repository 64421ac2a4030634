#!/usr/bin/env bash
# What Orca, the screen reader of Linux desktops, says while a keyboard user looks up the
# worked examples and tabs through the data plate window: the real program on a virtual X
# server with its own session and accessibility bus, Orca writing what it would speak into
# its debug log (it needs no speech server for that), and result_speech_check.py reading
# the log.
#
# Usage: result_speech_check.sh path/to/platewise path/to/platewise-decode
# Needs: xvfb, xdotool, dbus (dbus-run-session), at-spi2-core, python3-pyatspi, orca,
# script (util-linux).
set -euo pipefail

program=$1
decode=$2
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${PLATEWISE_IN_XVFB:-}" ]; then
    PLATEWISE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" \
        dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
log=$work/orca.log
pids=()
trap '{ kill "${pids[@]}" $(cat "$work/orca.pid"); } 2>/dev/null; rm -rf "$work"' EXIT

# Waits until the log holds `count` lines that match `pattern` (at most 20 s).
wait_for() {
    local pattern=$1 count=${2:-1}
    for _ in $(seq 200); do
        local found
        found=$(grep -c -- "$pattern" "$log" 2>/dev/null) || found=${found:-0}
        if [ "$found" -ge "$count" ]; then
            return 0
        fi
        sleep 0.1
    done
    echo "Orca's log never showed: $pattern" >&2
    tail -n 20 "$log" >&2
    return 1
}

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
# Orca's settings and state go to a home of its own, so that a user's settings play no part.
# Orca writes its log in blocks to a file, but line by line to a terminal: it writes to the
# terminal that `script` gives it, and `script` copies each line into the log at once.
# Orca refuses to start beside any other process of the user named "orca" (a desktop's own
# screen reader, or another run of this check), which it finds with pgrep: this one has a
# session, a bus and a display of its own, and is shown no other.
mkdir "$work/bin"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/pgrep"
chmod +x "$work/bin/pgrep"
HOME=$work PATH=$work/bin:$PATH script -q -f -e \
    -c "echo \$\$ >'$work/orca.pid'; exec orca --debug-file=/dev/tty" "$log" \
    >/dev/null 2>&1 </dev/null &
pids+=($!)
wait_for "SPEECH OUTPUT: 'Screen reader on."

# Qt turns its accessibility on by itself once it finds a screen reader running.
QT_QPA_PLATFORM=xcb "$program" 2>"$work/program.err" &
pids+=($!)
main=$(xdotool search --sync --name "^Platewise \(For 1990-1996 Cars\)$" | head -n 1)
# There is no window manager: the window is given the keyboard focus as one would.
xdotool windowfocus --sync "$main"
# The focus starts in the VIN box; Tab goes on to "Get VIN Info", which Space presses.
wait_for "locusOfFocus: \[text | Enter Your Nissan 300ZX VIN"
xdotool type --delay 10 "JN1RZ24S0LX000001"
xdotool key Tab
wait_for "locusOfFocus: \[push button | Get VIN Info\]"
xdotool key space
wait_for "SPEECH OUTPUT: 'notification" 1
# On through "Get Model Info" to the model box, and back to the button.
xdotool key Tab Tab
wait_for "locusOfFocus: \[text | Enter Your Nissan 300ZX Model"
xdotool type --delay 10 "KRLGZ32JASU"
xdotool key shift+Tab
wait_for "locusOfFocus: \[push button | Get Model Info\]"
xdotool key space
wait_for "SPEECH OUTPUT: 'notification" 2
# The data plate window from the Help menu, chosen through the menu entry's action over
# the bus (Alt and the menu's letter, sent while Orca holds each key, can reach a busy
# program in an order that opens nothing). It opens on the close-up, and Tab goes round
# both photographs.
"${PLATEWISE_PYTHON:-/usr/bin/python3}" - <<'CHOOSE'
import pyatspi

def entries(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            if child.getRoleName() == "menu item" and child.name == "Data Plate Location":
                yield child
            yield from entries(child)

desktop = pyatspi.Registry.getDesktop(0)
program = next(desktop.getChildAtIndex(i) for i in range(desktop.childCount)
               if desktop.getChildAtIndex(i).name == "Platewise")
next(entries(program)).queryAction().doAction(0)
CHOOSE
xdotool search --sync --name "^Data Plate Location$" >/dev/null
wait_for "SPEECH OUTPUT: 'Data plate photograph image."
xdotool key Tab
wait_for "SPEECH OUTPUT: 'Engine bay photograph image."
xdotool key Tab
wait_for "SPEECH OUTPUT: 'Data plate photograph image." 2

if ! "${PLATEWISE_PYTHON:-/usr/bin/python3}" "$here/result_speech_check.py" "$log" "$decode"; then
    # What the program said on the way, and the end of Orca's log.
    cat "$work/program.err" >&2
    grep -a -E "SPEECH OUTPUT|locusOfFocus" "$log" | tail -n 40 >&2
    exit 1
fi
