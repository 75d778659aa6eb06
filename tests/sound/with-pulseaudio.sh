#!/usr/bin/env bash
# Runs a command with a fresh PulseAudio server whose only output is a null
# sink, korvandel_null, recordable from korvandel_null.monitor:
# with-pulseaudio.sh COMMAND...
set -euo pipefail

work=$(mktemp -d)
server=
cleanup() {
    [[ -n "$server" ]] && kill "$server" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A home of its own: no cookie, state or autospawned server of the user's.
export HOME="$work" XDG_RUNTIME_DIR="$work" PULSE_RUNTIME_PATH="$work/pulse" PULSE_STATE_PATH="$work/state"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr --log-level=error \
    -L "module-null-sink sink_name=korvandel_null rate=48000 channels=1" \
    -L "module-native-protocol-unix socket=$work/native auth-anonymous=1" \
    2>"$work/pulseaudio.log" &
server=$!
export PULSE_SERVER="unix:$work/native"
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
    echo "PulseAudio did not start:" >&2
    cat "$work/pulseaudio.log" >&2
    exit 1
fi
pactl set-default-sink korvandel_null
"$@"
