#!/usr/bin/env bash
# Start-up of the Windows program under Wine against a bare Win32 window of the same client
# size, as whole processes that end right after their first paint (a copy of the program,
# platewise_startup_bench, and bench/win32_bare_window.cpp; both built like the program and
# ended by bench/win32_quit_after_first_paint.cpp). Runs the two in turn and prints the
# median time of each and its ratio to the bare window.
#
#   tools/measure-startup-windows.sh     builds in ./build-windows (or $BUILD_DIR)
#
# RUNS (default 30) sets the runs of each; installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build-windows}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
runs=${RUNS:-30}

./tools/install-deps.sh --windows python3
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

python3 - "$runs" "$wine" "$build_dir/bench/win32_bare_window.exe" \
    "$build_dir/bench/platewise_startup_bench.exe" <<'PY'
import statistics, subprocess, sys, time
runs, wine, bare, program = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
names = ["bare Win32 window", "Platewise main window"]
times = {bare: [], program: []}

def run(exe):
    start = time.perf_counter()
    subprocess.run([wine, exe], check=True)
    return time.perf_counter() - start

# Warm-up, then the two programs in turn, so that a change in the machine's load
# weighs on both alike.
for exe in (bare, program) * 3:
    run(exe)
for _ in range(runs):
    for exe in (bare, program):
        times[exe].append(run(exe))
medians = [statistics.median(times[exe]) * 1000 for exe in (bare, program)]
print(f"Wine on Xvfb: median time to first paint of {runs} runs each")
for name, ms in zip(names, medians):
    print(f"  {name:24s} {ms:7.1f} ms  {ms / medians[0]:5.2f}x")
PY
