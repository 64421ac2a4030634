#!/usr/bin/env bash
# The two set-up commands of the README, for a fresh Debian 12 machine:
#   ./make.sh run    installs what is missing, builds and starts Platewise
#   ./make.sh test   installs what is missing, builds and runs every test
# and for Windows, cross-compiled with MinGW-w64 and tested under Wine:
#   ./make.sh windows   installs what is missing, builds into build-windows/, runs the
#                       Windows tests and makes the installer and the zip
# and for the browser, compiled to WebAssembly with Emscripten and tested in headless Chromium:
#   ./make.sh web       installs what is missing, builds build-web/site/ and
#                       build-web/platewise.html, runs the web tests and says how to open the page
# BUILD_DIR (default: build, build-windows or build-web) and JOBS (default: all cores) may be set in the environment, and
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
windows)
    build_dir=${BUILD_DIR:-build-windows}
    ./tools/install-deps.sh --windows
    read -r -a cmake_args <<<"${CMAKE_ARGS:-}"
    # The toolchain file is given once, when the build tree is made.
    if [ ! -f "$build_dir/CMakeCache.txt" ]; then
        cmake_args+=(--toolchain cmake/mingw-w64-x86_64.cmake)
    fi
    cmake -S . -B "$build_dir" "${cmake_args[@]}"
    cmake --build "$build_dir" -j "$jobs"
    # Wine's server and display, shared by the tests, end with this command.
    trap './tools/wine-run.sh "$build_dir/wine" --stop' EXIT
    (cd "$build_dir" && ctest --output-on-failure -j "$jobs")
    (cd "$build_dir" && cpack) | tee "$build_dir/cpack.log"
    echo
    echo "Windows installer and zip:"
    sed -n 's/^CPack: - package: \(.*\) generated\.$/  \1/p' "$build_dir/cpack.log"
    ;;
web)
    build_dir=${BUILD_DIR:-build-web}
    ./tools/install-deps.sh --web
    # The test tools, exactly as locked (puppeteer-core downloads no browser).
    (cd web && npm ci --no-audit --no-fund)
    # Emscripten's optimiser finds its Node modules where Debian puts them.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    read -r -a cmake_args <<<"${CMAKE_ARGS:-}"
    if [ ! -f "$build_dir/CMakeCache.txt" ]; then
        # emcmake's own emulator setting passes Node a flag that Node 20 refuses.
        cmake_args+=(--toolchain /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
            # Whole-program optimisation, but not CMake's thin one: Debian's Emscripten ships
            # its system libraries without the thin-LTO builds.
            -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_CXX_FLAGS=-flto -DCMAKE_EXE_LINKER_FLAGS=-flto
            "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch")
    fi
    cmake -S . -B "$build_dir" "${cmake_args[@]}"
    cmake --build "$build_dir" -j "$jobs"
    (cd "$build_dir" && ctest --output-on-failure -j "$jobs")
    echo
    echo "The page is in $build_dir/site/. To open it, serve it and open http://127.0.0.1:8000/ :"
    echo "  python3 -m http.server --bind 127.0.0.1 -d $build_dir/site 8000"
    echo "or open the single file $build_dir/platewise.html straight from disk."
    ;;
*)
    echo "usage: $0 run|test|windows|web" >&2
    exit 2
    ;;
esac
