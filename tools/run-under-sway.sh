#!/usr/bin/env bash
# Runs a command as a Wayland client of its own headless sway, a tiling compositor, and stops
# sway afterwards. sway refuses to run as root: run as root, this script starts sway and the
# command as the unprivileged user nobody (the command must be readable by it). swaymsg and
# grim reach the compositor from within the command (SWAYSOCK, WAYLAND_DISPLAY). The
# command's exit status is this script's.
#
# Usage: tools/run-under-sway.sh command [arguments...]
# Environment: PLATEWISE_SWAY_OUTPUT, the screen's size (default 1400x1000).
# Needs: sway (and qt6-wayland for Qt programs).
set -euo pipefail

size=${PLATEWISE_SWAY_OUTPUT:-1400x1000}
runtime_dir=$(mktemp -d)
as_user=()
if [ "$(id -u)" = 0 ]; then
    chown nobody "$runtime_dir"
    as_user=(runuser -u nobody --)
fi
chmod 700 "$runtime_dir"
export XDG_RUNTIME_DIR=$runtime_dir
printf 'output HEADLESS-1 resolution %s position 0 0\n' "$size" >"$runtime_dir/config"
chmod 644 "$runtime_dir/config"

# Without a GPU and without input devices; the software renderer draws for grim.
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 \
    "${as_user[@]}" sway -c "$runtime_dir/config" >"$runtime_dir/sway.log" 2>&1 &
sway_pid=$!
cleanup() {
    kill "$sway_pid" 2>/dev/null || true
    wait "$sway_pid" 2>/dev/null || true
    rm -rf "$runtime_dir"
}
trap cleanup EXIT

display=
for _ in $(seq 100); do
    display=$(cd "$runtime_dir" && ls wayland-? 2>/dev/null | head -n 1 || true)
    ipc=$(ls "$runtime_dir"/sway-ipc.*.sock 2>/dev/null | head -n 1 || true)
    [ -n "$display" ] && [ -n "$ipc" ] && [ -S "$runtime_dir/$display" ] && break
    if ! kill -0 "$sway_pid" 2>/dev/null; then
        cat "$runtime_dir/sway.log" >&2
        exit 1
    fi
    sleep 0.05
done

status=0
WAYLAND_DISPLAY=$display SWAYSOCK=$ipc QT_QPA_PLATFORM=wayland "${as_user[@]}" "$@" || status=$?
exit "$status"
