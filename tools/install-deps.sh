#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Platewise need.
# Packages that are already installed are skipped; nothing is done when all are present.
set -euo pipefail

packages=(
    build-essential cmake make
    qt6-base-dev qt6-base-dev-tools libgl-dev pkg-config libxcb1-dev libwayland-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    xvfb xauth
    qt6-gtk-platformtheme qt6ct
    xdotool dbus at-spi2-core python3-pyatspi orca
    weston qt6-wayland openbox sway grim xclip
    appstream appstream-compose desktop-file-utils dpkg-dev
)
# --windows: only what the Windows build needs (./make.sh windows): MinGW-w64, GoogleTest's
# sources, Wine on Xvfb for the tests, NSIS for the installer.
if [ "${1:-}" = "--windows" ]; then
    shift
    packages=(
        cmake make
        g++-mingw-w64-x86-64-posix googletest
        wine wine64 xvfb xauth
        # Wine's MS Sans Serif, the windows' font, and Marlett for the title-bar buttons
        fonts-wine
        nsis
    )
fi
# --web: only what the web page needs (./make.sh web): Emscripten, Node and npm for the
# build and the tests, Chromium for the tests, fonttools (with Brotli) for the web fonts,
# GoogleTest's sources for the rules' tests compiled to WebAssembly.
if [ "${1:-}" = "--web" ]; then
    shift
    packages=(
        cmake make
        emscripten nodejs chromium
        fonttools python3-brotli
        googletest
    )
    # NodeSource's nodejs brings its own npm, which Debian's npm package would conflict with.
    if ! command -v npm >/dev/null; then
        packages+=(npm)
    fi
fi
if [ "$#" -gt 0 ]; then
    packages+=("$@")
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ "${#missing[@]}" -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another apt or dpkg (a desktop's automatic updates, often right after the first boot) may
# hold the package lock: wait for it, up to APT_LOCK_WAIT seconds (default 5 minutes), and
# say what is waited for. apt-get install waits by itself (DPkg::Lock::Timeout); apt-get
# update does not wait for the lock of the package lists, so it is tried again every 5 s.
lock_wait=${APT_LOCK_WAIT:-300}
apt_get() {
    local deadline=$((SECONDS + lock_wait)) timeout=0 errors holder
    errors=$(mktemp)
    while true; do
        if $sudo apt-get -o "DPkg::Lock::Timeout=$timeout" "$@" 2>"$errors"; then
            cat "$errors" >&2
            rm -f "$errors"
            return 0
        fi
        if ! grep -q '^E: Could not get lock' "$errors" || [ "$SECONDS" -ge "$deadline" ]; then
            cat "$errors" >&2
            rm -f "$errors"
            return 1
        fi
        if [ "$timeout" -eq 0 ]; then
            # apt names the lock and, when it can, the process that holds it.
            holder=$(sed -n 's/^E: Could not get lock \([^ ]*\)\. It is held by process \([0-9]*\) (\(.*\))$/\3 (process \2) to release \1/p;T;q' "$errors")
            echo "apt-get $1: waiting up to $lock_wait s for" \
                "${holder:-another package manager to release the package lock} ..." >&2
        else
            sleep 5
        fi
        timeout=$((deadline - SECONDS > 1 ? deadline - SECONDS : 1))
    done
}

apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
