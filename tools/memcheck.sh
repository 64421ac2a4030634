#!/usr/bin/env bash
# Runs the program's windows under valgrind's memcheck, on Qt's offscreen platform: a start,
# the About and data plate windows, a VIN lookup, a model-number lookup and Exit, driven by
# tools/scripted_run/scripted_main.cpp (platewise_scripted). Fails on any memcheck error (invalid reads
# or writes, use of uninitialised values, bad frees) and on any block definitely lost.
#
#   tools/memcheck.sh            builds in ./build (or $BUILD_DIR) and runs
#
# Installs valgrind first when it is missing. Any arguments go to valgrind.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

./tools/install-deps.sh valgrind
cmake -S . -B "$build_dir" >/dev/null
cmake --build "$build_dir" --target platewise_scripted -j "$jobs"

QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck \
    --error-exitcode=1 \
    --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
    --track-origins=yes --num-callers=30 \
    "$@" "./$build_dir/tools/scripted_run/platewise_scripted"
echo "memcheck: no errors, nothing definitely lost"
