# Shell pieces for end-to-end tests of the real program in an X server of its own.
# Source this file; every function fails the test with a message of what went wrong.
#   e2e_start_display            Xvfb on a display number it picks itself; sets DISPLAY
#   e2e_start_openbox            a window manager on that display
#   e2e_start_program BINARY     starts the program; sets E2E_PROGRAM_PID
#   e2e_wait_for_window TITLE    prints the id of the window whose name is exactly TITLE
#   e2e_wait_for_exit            sets E2E_EXIT_STATUS to the program's exit status
#   e2e_screenshot FILE          the whole screen as a PNG
#   e2e_colour_count FILE W H X Y   how many colours a part of a screenshot holds

E2E_BOUND_SECONDS=${E2E_BOUND_SECONDS:-30}
E2E_SCREEN_WIDTH=1280
E2E_SCREEN_HEIGHT=1024
E2E_PIDS=()

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

e2e_note() {
    echo "-- $*"
}

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${E2E_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    [ -z "${E2E_TMP:-}" ] || rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

E2E_TMP=$(mktemp -d)

# Polls a command until it succeeds, for at most the bound.
e2e_poll() {
    local deadline=$((SECONDS + E2E_BOUND_SECONDS))
    until "$@" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

e2e_start_display() {
    local fifo="$E2E_TMP/displayfd"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN_WIDTH}x${E2E_SCREEN_HEIGHT}x24" -nolisten tcp \
        3>"$fifo" 2>"$E2E_TMP/xvfb.log" &
    E2E_PIDS+=($!)
    local number
    read -r -t "$E2E_BOUND_SECONDS" number <"$fifo" || e2e_fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$number"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    # The number comes when the server listens; a loaded machine may still refuse the first
    # connections for a moment.
    e2e_poll e2e_display_answers || e2e_fail "Xvfb on $DISPLAY does not answer: $(cat "$E2E_TMP/xvfb.log")"
    e2e_note "Xvfb on $DISPLAY"
}

e2e_display_answers() {
    xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null
}

e2e_window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# Starts openbox again should it give up at once, as it may when the machine is loaded.
e2e_start_openbox() {
    local attempt pid
    for attempt in 1 2 3; do
        openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
        pid=$!
        E2E_PIDS+=("$pid")
        e2e_poll e2e_openbox_settled "$pid" || break
        if e2e_window_manager_running; then
            e2e_note "openbox running"
            return 0
        fi
        e2e_note "openbox ended at start ($(cat "$E2E_TMP/openbox.log")), attempt $attempt"
    done
    e2e_fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"
}

# Either openbox runs as the window manager, or its process has ended.
e2e_openbox_settled() {
    e2e_window_manager_running || ! kill -0 "$1"
}

e2e_start_program() {
    "$@" >"$E2E_TMP/program.out" 2>"$E2E_TMP/program.err" &
    E2E_PROGRAM_PID=$!
    E2E_PIDS+=("$E2E_PROGRAM_PID")
}

# Only mapped windows count: Qt also names hidden windows of its own after the program.
e2e_find_window() {
    local title=$1 id
    for id in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
        if [ "$(e2e_window_name "$id")" = "$title" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

e2e_wait_for_window() {
    local title=$1 id
    e2e_poll e2e_find_window "$title" >/dev/null || e2e_fail "no window named \"$title\" appeared"
    e2e_find_window "$title"
}

# The window's name as a UTF-8 string: _NET_WM_NAME, or WM_NAME with WM_NAME=1 as $2.
e2e_window_name() {
    local property=${2:-_NET_WM_NAME}
    xprop -id "$1" "$property" | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'
}

# Prints "x y width height" of the client area, on the root window.
e2e_client_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# Prints the five numbers of _MOTIF_WM_HINTS (flags functions decorations input status).
e2e_motif_hints() {
    xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS([^)]*) = //p' | tr -d ','
}

e2e_focused_window() {
    xdotool getwindowfocus
}

e2e_active_window() {
    xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p'
}

e2e_program_exited() {
    ! kill -0 "$E2E_PROGRAM_PID" 2>/dev/null
}

# Not in a subshell: only this shell can wait for its child.
e2e_wait_for_exit() {
    e2e_poll e2e_program_exited || e2e_fail "the program did not end within ${E2E_BOUND_SECONDS} s"
    E2E_EXIT_STATUS=0
    wait "$E2E_PROGRAM_PID" || E2E_EXIT_STATUS=$?
}

e2e_screenshot() {
    import -window root "$1" || e2e_fail "no screenshot taken"
}

e2e_colour_count() {
    local file=$1 width=$2 height=$3 x=$4 y=$5
    convert "$file" -crop "${width}x${height}+${x}+${y}" +repage -format %k info: ||
        e2e_fail "cannot read $file"
}
