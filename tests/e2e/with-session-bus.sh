#!/usr/bin/env bash
# Runs a command on a D-Bus session bus of its own, in the runtime folder
# XDG_RUNTIME_DIR names, and ends with it whatever was started for it:
# with-session-bus.sh COMMAND...
# Without it a program or a browser on a desktop with dbus-x11 starts a bus
# of its own that outlives the test, and the document portal that bus
# starts mounts doc/ in the runtime folder, which nothing may then remove.
# The bus starts no services (session-bus.conf): a desktop portal found
# there made Firefox wait on a dialog of its own.
set -uo pipefail
runtime=${XDG_RUNTIME_DIR:?with-session-bus.sh needs XDG_RUNTIME_DIR}

before=" $(cd /proc && echo [0-9]*) "
dbus-run-session --config-file="$(dirname "$0")/session-bus.conf" -- "$@"
status=$?

# Whatever was started for the command and carries the runtime folder in
# its environment is ended; nothing may stay mounted there.
for process in /proc/[0-9]*; do
    pid=${process#/proc/}
    [[ "$before" == *" $pid "* ]] && continue
    if { tr '\0' '\n' <"$process/environ"; } 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$runtime"; then
        kill "$pid" 2>/dev/null || true
    fi
done
if findmnt -rn -o TARGET | grep -qF "$runtime/"; then
    echo "with-session-bus.sh: still mounted in $runtime:" >&2
    findmnt -rn -o TARGET | grep -F "$runtime/" >&2
    exit 1
fi
exit "$status"
