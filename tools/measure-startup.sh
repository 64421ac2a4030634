#!/usr/bin/env bash
# Start-up of the main window against a bare Qt window of the same size, as whole processes
# that quit right after their first paint (bench/startup_main.cpp and
# bench/bare_window_startup_main.cpp). Prints the time of each (hyperfine) and its peak
# resident set size (GNU time, median of several runs), each as a ratio to the bare window,
# and the main window's as a ratio to the bare window with one line of text.
#
#   tools/measure-startup.sh           builds in ./build (or $BUILD_DIR), measures offscreen
#   tools/measure-startup.sh --xvfb    also on a real X server (Xvfb)
#
# RUNS (default 100) sets hyperfine's runs; installs hyperfine and GNU time when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
runs=${RUNS:-100}
rss_runs=15

# --on-x-server: the second half of --xvfb, run by xvfb-run; everything is built already.
if [ "${1:-}" != "--on-x-server" ]; then
    ./tools/install-deps.sh hyperfine time
    cmake -S . -B "$build_dir" >/dev/null
    cmake --build "$build_dir" -j "$jobs" --target platewise_startup_bench \
        bare_window_startup_bench >/dev/null
fi

bench="./$build_dir/bench"
bare="$bench/bare_window_startup_bench"
text="$bench/bare_window_startup_bench --with-text"
program="$bench/platewise_startup_bench"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Median of the peak resident set sizes (KiB) of several runs of a command.
peak_rss() {
    for _ in $(seq "$rss_runs"); do
        /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n 1
    done | sort -n | sed -n "$(((rss_runs + 1) / 2))p"
}

measure() { # platform label
    local platform=$1 label=$2
    QT_QPA_PLATFORM=$platform hyperfine -N --warmup 10 --runs "$runs" --style none \
        --export-json "$out/$label.json" "$bare" "$text" "$program" >/dev/null 2>&1
    local rss_bare rss_text rss_program
    rss_bare=$(QT_QPA_PLATFORM=$platform peak_rss $bare)
    rss_text=$(QT_QPA_PLATFORM=$platform peak_rss $text)
    rss_program=$(QT_QPA_PLATFORM=$platform peak_rss $program)
    python3 - "$out/$label.json" "$label" "$rss_bare" "$rss_text" "$rss_program" <<'PY'
import json, statistics, sys
results = json.load(open(sys.argv[1]))["results"]
label = sys.argv[2]
rss = [int(x) for x in sys.argv[3:6]]
names = ["bare window", "bare window, one line of text", "Platewise main window"]
medians = [statistics.median(r["times"]) * 1000 for r in results]
print(f"{label}: median time to first paint, peak RSS")
for name, ms, kib in zip(names, medians, rss):
    print(f"  {name:32s} {ms:7.1f} ms  {ms / medians[0]:5.2f}x   "
          f"{kib / 1024:6.1f} MiB  {kib / rss[0]:5.2f}x")
# The floor for a window that shows text is the bare window with one line of text.
print(f"  main window against the line of text:  time {medians[2] / medians[1]:5.2f}x   "
      f"memory {rss[2] / rss[1]:5.2f}x")
PY
}

case "${1:-}" in
--on-x-server)
    measure xcb "Xvfb"
    ;;
--xvfb)
    measure offscreen offscreen
    xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --on-x-server
    ;;
*)
    measure offscreen offscreen
    ;;
esac
