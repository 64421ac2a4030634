#!/usr/bin/env bash
# Runs the real program on a virtual X server with its own session and accessibility bus,
# types the example VIN, presses "Get VIN Info", opens the About and data plate windows
# from the menu with the keyboard, and checks with accessibility_bus_check.py what a screen
# reader finds of them over AT-SPI, and that walking each window meets its controls in the
# order that reading_order_names gives.
#
# Usage: accessibility_bus_check.sh path/to/platewise web-address path/to/reading_order_names
# Needs: xvfb, xdotool, dbus (dbus-run-session), at-spi2-core, python3-pyatspi.
set -euo pipefail

program=$1
website=$2
reading_order_names=$3
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${PLATEWISE_IN_XVFB:-}" ]; then
    PLATEWISE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" \
        dbus-run-session -- "$0" "$@"
fi

launcher=/usr/libexec/at-spi-bus-launcher
"$launcher" --launch-immediately &
bus=$!
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill $pid $bus 2>/dev/null || true' EXIT

main=$(xdotool search --sync --name "^Platewise \(For 1990-1996 Cars\)$" | head -n 1)
sleep 1
# The focus starts in the VIN box; Tab goes on to "Get VIN Info", which Enter presses.
xdotool windowfocus --sync "$main" type --delay 10 "JN1RZ24S0LX000001"
xdotool windowfocus --sync "$main" key Tab Return
xdotool windowfocus --sync "$main" key alt+a
xdotool search --sync --name "^About$" >/dev/null
xdotool windowfocus --sync "$main" key alt+h
sleep 0.5
xdotool key d
xdotool search --sync --name "^Data Plate Location$" >/dev/null
sleep 1

# What the walks should meet, for the VIN typed above.
names=$(mktemp)
trap 'kill $pid $bus 2>/dev/null || true; rm -f "$names"' EXIT
QT_QPA_PLATFORM=offscreen "$reading_order_names" JN1RZ24S0LX000001 >"$names"

# Debian's pyatspi is a module of the system's Python.
"${PLATEWISE_PYTHON:-/usr/bin/python3}" "$here/accessibility_bus_check.py" "$website" "$names"
