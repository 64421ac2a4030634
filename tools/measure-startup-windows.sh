#!/usr/bin/env bash
# Start-up of the Windows program under Wine against a bare Win32 window of the same client
# size, as whole processes that end right after their first paint (a copy of the program,
# platewise_startup_bench, and bench/win32_bare_window.cpp; both built like the program and
# ended by bench/win32_quit_after_first_paint.cpp). Prints the median time of each
# (hyperfine) and the ratio to the bare window.
#
#   tools/measure-startup-windows.sh     builds in ./build-windows (or $BUILD_DIR)
#
# RUNS (default 30) sets hyperfine's runs; installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build-windows}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
runs=${RUNS:-30}

./tools/install-deps.sh --windows hyperfine python3
toolchain=()
[ -f "$build_dir/CMakeCache.txt" ] || toolchain=(--toolchain cmake/mingw-w64-x86_64.cmake)
cmake -S . -B "$build_dir" "${toolchain[@]}" >/dev/null
cmake --build "$build_dir" -j "$jobs" --target platewise_startup_bench win32_bare_window \
    >/dev/null

# One Wine session and display for all runs, as the tests have; the programs are then
# started by Wine's loader directly, without the wrapper script's checks.
state=$build_dir/wine
./tools/wine-run.sh "$state" --start
trap './tools/wine-run.sh "$state" --stop' EXIT
export WINEPREFIX=$PWD/$state/prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
export DISPLAY=:$(cat "$state/display")
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
export WINELOADER=$wine

out=$(mktemp -d)
trap './tools/wine-run.sh "$state" --stop; rm -rf "$out"' EXIT
bare="$wine $build_dir/bench/win32_bare_window.exe"
program="$wine $build_dir/bench/platewise_startup_bench.exe"
hyperfine -N --warmup 5 --runs "$runs" --style none --export-json "$out/times.json" \
    "$bare" "$program" >/dev/null 2>&1

python3 - "$out/times.json" <<'PY'
import json, statistics, sys
results = json.load(open(sys.argv[1]))["results"]
names = ["bare Win32 window", "Platewise main window"]
medians = [statistics.median(r["times"]) * 1000 for r in results]
print("Wine on Xvfb: median time to first paint")
for name, ms in zip(names, medians):
    print(f"  {name:24s} {ms:7.1f} ms  {ms / medians[0]:5.2f}x")
PY
