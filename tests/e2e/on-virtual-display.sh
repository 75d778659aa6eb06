#!/usr/bin/env bash
# Runs a command on a fresh virtual X server of 1024 x 768, bare or under a
# window manager: on-virtual-display.sh bare|openbox COMMAND...
set -euo pipefail
manager=$1
shift

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 ${KORVANDEL_SCREEN:-1024x768}x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
if [[ ! -s "$work/display" ]]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"

if [[ "$manager" == openbox ]]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 1
fi

export QT_QPA_PLATFORM=xcb
export KORVANDEL_WINDOW_MANAGER="$manager"
"$@"
