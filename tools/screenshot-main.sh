#!/usr/bin/env bash
# Takes the README's screenshot of the main window: starts the real program on a virtual
# X server, types the example VIN and model number, presses both buttons with the
# keyboard and saves the window as docs/screenshots/main-window.png. With --dark it does the
# same under GNOME's dark theme (Adwaita:dark, through Qt's GTK 3 platform theme) and saves
# docs/screenshots/main-window-dark.png.
#
# Usage: tools/screenshot-main.sh [--dark] [path/to/platewise]   (default: build/qt/platewise)
# Needs: xvfb, xdotool, imagemagick (installed on demand); qt6-gtk-platformtheme for --dark.
set -euo pipefail
cd "$(dirname "$0")/.."

output=docs/screenshots/main-window.png
dark=
if [ "${1:-}" = "--dark" ]; then
    shift
    dark=--dark
    output=docs/screenshots/main-window-dark.png
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
    ./tools/install-deps.sh qt6-gtk-platformtheme
fi
program=${1:-build/qt/platewise}
./tools/install-deps.sh xdotool imagemagick

if [ -z "${PLATEWISE_IN_XVFB:-}" ]; then
    PLATEWISE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" $dark "$@"
fi

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=$(xdotool search --sync --name "^Platewise \(For 1990-1996 Cars\)$" | head -n 1)
sleep 1
# The focus starts in the VIN box; Tab runs VIN box, VIN button, model button, model box.
xdotool type --delay 20 "JN1RZ24S0LX000001"
xdotool key Tab space
xdotool key Tab Tab
xdotool type --delay 20 "KRLGZ32JASU"
xdotool key shift+Tab space
sleep 1

mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "wrote $output"
