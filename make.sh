#!/usr/bin/env bash
# The two set-up commands of the README, for a fresh Debian 12 machine:
#   ./make.sh run    installs what is missing, builds and starts Platewise
#   ./make.sh test   installs what is missing, builds and runs every test
# BUILD_DIR (default: build) and JOBS (default: all cores) may be set in the environment, and
# CMAKE_ARGS, extra arguments for configuring (for example -DPLATEWISE_SANITIZE=ON).
set -euo pipefail
cd "$(dirname "$0")"

build_dir=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

build() {
    ./tools/install-deps.sh
    local cmake_args
    read -r -a cmake_args <<<"${CMAKE_ARGS:-}"
    cmake -S . -B "$build_dir" "${cmake_args[@]}" "$@"
    cmake --build "$build_dir" -j "$jobs"
}

case "${1:-}" in
run)
    build
    exec "./$build_dir/qt/platewise"
    ;;
test)
    build
    cd "$build_dir"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
