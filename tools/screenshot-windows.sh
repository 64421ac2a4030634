#!/usr/bin/env bash
# Takes the README's pictures of the Windows program's three windows, as Wine draws them on
# a private Xvfb display: docs/screenshots/windows-main.png (after a VIN and a model lookup),
# windows-about.png and windows-data-plate.png.
#
#   tools/screenshot-windows.sh [BUILD_DIR]     (default: build-windows, from ./make.sh windows)
set -euo pipefail

cd "$(dirname "$0")/.."
build_dir=${1:-build-windows}
cmake --build "$build_dir" --target win32_window_screenshots
mkdir -p docs/screenshots
tools/wine-run.sh "$build_dir/wine" "$build_dir/tools/windows_screenshots/win32_window_screenshots.exe" \
    "Z:$PWD/docs/screenshots"
ls -l docs/screenshots/windows-*.png
