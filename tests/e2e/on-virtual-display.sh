#!/usr/bin/env bash
# Runs a command on a fresh virtual X server (1024 x 768, or KORVANDEL_SCREEN
# such as 1280x1024), bare, under a window manager, or with a Wayland
# compositor in it: on-virtual-display.sh bare|openbox|weston COMMAND...
# With weston, the program under test is a Wayland client of a Weston whose
# output is a window of the X server, so clicks and screenshots still go
# through X; WAYLAND_DISPLAY names its socket. The command runs on a session
# bus of its own, which ends with it, with all it started.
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
# A runtime folder of the test's own, for the session bus below and all it
# starts.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
if [[ "$manager" == weston ]]; then
    size=${KORVANDEL_SCREEN:-1024x768}
    # Software rendering, and the kiosk shell that shows one application
    # full screen, as a classroom machine would.
    weston --backend=x11-backend.so --use-pixman --shell=kiosk-shell.so \
        --width="${size%x*}" --height="${size#*x}" --socket=wayland-korvandel --idle-time=0 >"$work/weston.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        [[ -S "$work/runtime/wayland-korvandel" ]] && break
        sleep 0.1
    done
    if [[ ! -S "$work/runtime/wayland-korvandel" ]]; then
        echo "Weston did not start:" >&2
        cat "$work/weston.log" >&2
        exit 1
    fi
    # A path, so it holds whatever runtime folder the program gets.
    export WAYLAND_DISPLAY="$work/runtime/wayland-korvandel"
fi

export QT_QPA_PLATFORM=xcb
export KORVANDEL_WINDOW_MANAGER="$manager"
# On a session bus of the test's own: a program on this display finds no
# bus else and, with dbus-x11, would start one that outlives the display.
bash "$(dirname "$0")/with-session-bus.sh" "$@"
