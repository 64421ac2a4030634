#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Platewise need.
# Packages that are already installed are skipped; nothing is done when all are present.
set -euo pipefail

packages=(
    build-essential cmake make
    qt6-base-dev qt6-base-dev-tools libgl-dev pkg-config libxcb1-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    xvfb xauth
    qt6-gtk-platformtheme qt6ct
    xdotool dbus at-spi2-core python3-pyatspi
    weston qt6-wayland openbox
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
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
