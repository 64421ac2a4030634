#!/usr/bin/env bash
# Regenerates every picture of Platewise with one command:
#   tools/make-pictures.sh
# It builds the generator in tools/picture_generator (C++, QPainter) and rewrites
# resources/icons/{japan_flag,about,data_plate,globe}.ico, the Windows program file's icon
# resources/icons/platewise.ico (the main window's two images and full-colour 48, 64 and
# 256 px ones), the desktop icon
# resources/icons/platewise-{16,32,48,64,128,256}.png and platewise.svg, the About and
# data plate icons' large images resources/icons/{about,data_plate}-{48,64,128,256}.png, and
# resources/photos/{engine_bay,data_plate}.jpg. Every picture is drawn by the generator;
# nothing is copied from elsewhere. Besides the build's packages it needs Qt's SVG module
# and a Japanese font, which it installs when missing.
#
# The output is deterministic: all noise comes from fixed seeds and the Latin font is the
# project's own resources/fonts/LiberationSans-*.ttf, so rerunning writes byte-identical files
# on the same machine. Another Qt, libjpeg or Japanese font version may change pixels
# slightly (the Japanese line needs a CJK font, fonts-noto-cjk, only here).
#
# Environment: BUILD_DIR (default build-pictures), JAPANESE_FONT (a font file with Japanese
# glyphs; default: the system's Noto Sans CJK JP Bold).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${JAPANESE_FONT:-}" ]; then
    ./tools/install-deps.sh qt6-svg-dev fonts-noto-cjk
else
    ./tools/install-deps.sh qt6-svg-dev
fi

build_dir=${BUILD_DIR:-build-pictures}
japanese=${JAPANESE_FONT:-$(fc-match -f '%{file}' 'Noto Sans CJK JP:style=Bold')}
if ! fc-list ':lang=ja' file | grep -qF "$japanese"; then
    echo "no Japanese font found (install fonts-noto-cjk or set JAPANESE_FONT)" >&2
    exit 1
fi

cmake -S tools/picture_generator -B "$build_dir" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir" -j "$(nproc 2>/dev/null || echo 2)"
QT_QPA_PLATFORM=offscreen "$build_dir/picture_generator" resources \
    resources/fonts/LiberationSans-Regular.ttf resources/fonts/LiberationSans-Bold.ttf \
    "$japanese"
echo "pictures written to resources/icons and resources/photos"
