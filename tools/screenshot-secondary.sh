#!/usr/bin/env bash
# Takes the README's screenshots of the About window and the data plate window: starts
# the real program on a virtual X server, opens both windows from its menu bar with the
# keyboard and saves them as docs/screenshots/about.png and docs/screenshots/data-plate.png.
#
# Usage: tools/screenshot-secondary.sh [path/to/platewise]   (default: build/qt/platewise)
# Needs: xvfb, xdotool, imagemagick (installed on demand).
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/qt/platewise}
about_output=docs/screenshots/about.png
data_plate_output=docs/screenshots/data-plate.png
./tools/install-deps.sh xdotool imagemagick

if [ -z "${PLATEWISE_IN_XVFB:-}" ]; then
    PLATEWISE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

main=$(xdotool search --sync --name "^Platewise \(For 1990-1996 Cars\)$" | head -n 1)
sleep 1
mkdir -p docs/screenshots

# "&About" is a command on the menu bar itself.
xdotool windowfocus --sync "$main" key alt+a
about=$(xdotool search --sync --name "^About$" | head -n 1)
sleep 1
import -window "$about" "$about_output"
echo "wrote $about_output"

# "&Help", then "&Data Plate Location". The window opens on top of the others.
xdotool windowfocus --sync "$main" key alt+h
sleep 0.5
xdotool key d
data_plate=$(xdotool search --sync --name "^Data Plate Location$" | head -n 1)
sleep 1
import -window "$data_plate" "$data_plate_output"
echo "wrote $data_plate_output"
