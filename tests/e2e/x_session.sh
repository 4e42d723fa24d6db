#!/usr/bin/env bash
# Runs a command in an X server of its own, with no window manager or with openbox.
#   x_session.sh none|openbox COMMAND [ARG...]
# Exits with the command's status.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

window_manager=$1
shift
case "$window_manager" in
    none|openbox) ;;
    *) e2e_fail "usage: x_session.sh none|openbox COMMAND [ARG...]" ;;
esac

# Starting up is slow on a loaded machine under the sanitizers; these bounds only end a run
# that went wrong.
E2E_BOUND_SECONDS=120
e2e_start_display
[ "$window_manager" = none ] || e2e_start_openbox

export QT_QPA_PLATFORM=xcb
# A desktop session has a private runtime directory; Qt warns on every start without one.
mkdir -m 700 "$E2E_TMP/runtime"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
# Nor is there a session bus; left unset, Qt would try to launch one for this display.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_TMP/no-session-bus"

"$@" &
command_pid=$!
E2E_PIDS+=("$command_pid")
status=0
wait "$command_pid" || status=$?
exit "$status"
