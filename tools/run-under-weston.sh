#!/usr/bin/env bash
# Runs a command as a Wayland client of its own headless weston compositor, and stops the
# compositor afterwards. The command's exit status is this script's.
#
# Usage: tools/run-under-weston.sh command [arguments...]
# Needs: weston (and qt6-wayland for Qt programs).
set -euo pipefail

runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
socket=platewise-wayland
export XDG_RUNTIME_DIR=$runtime_dir

# --debug: the command may read the scene graph (weston-debug scene-graph) to learn where
# the compositor shows each window.
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --debug \
    --width=1280 --height=1024 >"$runtime_dir/weston.log" 2>&1 &
weston_pid=$!
cleanup() {
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
    rm -rf "$runtime_dir"
}
trap cleanup EXIT

for _ in $(seq 100); do
    [ -S "$runtime_dir/$socket" ] && break
    if ! kill -0 "$weston_pid" 2>/dev/null; then
        cat "$runtime_dir/weston.log" >&2
        exit 1
    fi
    sleep 0.05
done

status=0
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@" || status=$?
exit "$status"
