#!/usr/bin/env bash
# Runs a command on the current X display (DISPLAY) under the openbox window manager, which
# this script starts and stops: windows get a real frame, and minimizing, restoring and
# activating go through a window manager. The command's exit status is this script's.
#
# Usage: xvfb-run -a tools/run-under-openbox.sh command [arguments...]
# Needs: openbox.
set -euo pipefail

ready=$(mktemp -u)
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
openbox_pid=$!
cleanup() {
    kill "$openbox_pid" 2>/dev/null || true
    wait "$openbox_pid" 2>/dev/null || true
    rm -f "$ready"
}
trap cleanup EXIT

for _ in $(seq 100); do
    [ -e "$ready" ] && break
    if ! kill -0 "$openbox_pid" 2>/dev/null; then
        echo "openbox did not start" >&2
        exit 1
    fi
    sleep 0.05
done

status=0
"$@" || status=$?
exit "$status"
