#!/usr/bin/env bash
# Runs a command in an X server of its own, with a window manager or without one.
#   x_session.sh openbox|bare COMMAND [ARG...]
# Exits with the command's status.
set -euo pipefail

mode=$1
shift
case "$mode" in
    openbox|bare) ;;
    *) echo "usage: x_session.sh openbox|bare COMMAND [ARG...]" >&2; exit 2 ;;
esac

workdir=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$workdir"
}
trap cleanup EXIT

# The server picks a free display and writes its number to the pipe: no fixed numbers, so
# any number of sessions can run side by side.
mkfifo "$workdir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
pids+=($!)
if ! read -r -t 60 number <"$workdir/display"; then
    echo "the X server did not start:" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# A desktop session has a private runtime directory; Qt warns on every start without one.
mkdir -m 700 "$workdir/runtime"
export XDG_RUNTIME_DIR="$workdir/runtime"
# Nor is there a session bus; left unset, Qt would try to launch one for this display.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$workdir/no-session-bus"

if [ "$mode" = openbox ]; then
    openbox --sm-disable 2>"$workdir/openbox.log" &
    pids+=($!)
    # Openbox announces itself on the root window once it manages windows.
    for _ in $(seq 600); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        echo "openbox did not start:" >&2
        cat "$workdir/openbox.log" "$workdir/xvfb.log" >&2
        exit 1
    fi
fi

"$@" &
command_pid=$!
pids+=("$command_pid")
set +e
wait "$command_pid"
status=$?
set -e
exit "$status"
