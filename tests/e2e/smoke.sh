#!/usr/bin/env bash
# The real program in an X server of its own, with no window manager or with openbox:
# the window as stored, active with the keyboard on Picture1, and a clean end.
#   smoke.sh PROGRAM SCREENSHOT_DIR none|openbox
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=$1
screenshot_dir=$2
window_manager=$3

caption='Tervak  Quenmora     Use: ESC , . /  Mouse SpaceBar'
client_width=333
client_height=702

e2e_start_display
[ "$window_manager" = none ] || e2e_start_openbox

check_window() {
    local window=$1
    e2e_note "window $window"

    [ "$(e2e_window_name "$window" _NET_WM_NAME)" = "$caption" ] || e2e_fail "_NET_WM_NAME is \"$(e2e_window_name "$window")\""
    [ "$(e2e_window_name "$window" WM_NAME)" = "$caption" ] || e2e_fail "WM_NAME is \"$(e2e_window_name "$window" WM_NAME)\""

    local x y width height
    read -r x y width height < <(e2e_client_geometry "$window")
    [ "$width" -eq "$client_width" ] && [ "$height" -eq "$client_height" ] ||
        e2e_fail "client area is $width x $height"
    # The client area is centred on the screen, frame or no frame.
    local centre_x=$(((E2E_SCREEN_WIDTH - client_width) / 2)) centre_y=$(((E2E_SCREEN_HEIGHT - client_height) / 2))
    [ $((x - centre_x)) -ge -1 ] && [ $((x - centre_x)) -le 1 ] || e2e_fail "client area at x $x, centred is $centre_x"
    [ $((y - centre_y)) -ge -1 ] && [ $((y - centre_y)) -le 1 ] || e2e_fail "client area at y $y, centred is $centre_y"

    local size_hints
    size_hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    grep -q "minimum size: $client_width by $client_height" <<<"$size_hints" || e2e_fail "no fixed minimum size: $size_hints"
    grep -q "maximum size: $client_width by $client_height" <<<"$size_hints" || e2e_fail "no fixed maximum size: $size_hints"

    # Motif hints as the program writes them: functions and decorations given (3); the only
    # function is move (4); the decorations are a border and a title (2 | 8), no menu, no
    # minimize or maximize button.
    local flags functions decorations rest
    read -r flags functions decorations rest < <(e2e_motif_hints "$window")
    [ -n "$flags" ] || e2e_fail "no _MOTIF_WM_HINTS"
    ((flags == 3 && functions == 4 && decorations == (2 | 8))) ||
        e2e_fail "Motif hints are flags $flags, functions $functions, decorations $decorations"

    if [ "$window_manager" != none ]; then
        # What openbox makes of them: it may move the window, never resize or maximize it.
        local actions
        actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
        grep -q _NET_WM_ACTION_MOVE <<<"$actions" || e2e_fail "the window manager does not move the window: $actions"
        grep -qE '_NET_WM_ACTION_(RESIZE|MAXIMIZE_HORZ|MAXIMIZE_VERT)' <<<"$actions" &&
            e2e_fail "the window manager resizes or maximizes the window: $actions"
    fi

    local window_hex
    window_hex=$(printf '0x%x' "$window")
    e2e_poll test "$(e2e_focused_window)" = "$window" || e2e_fail "the keyboard focus is on $(e2e_focused_window), not on the window"
    if [ "$window_manager" != none ]; then
        e2e_poll test "$(e2e_active_window)" = "$window_hex" || e2e_fail "the active window is $(e2e_active_window)"
    fi
}

e2e_note "first run: the window, then closed"
e2e_start_program "$program"
window=$(e2e_wait_for_window "$caption")
check_window "$window"
sleep 1
mkdir -p "$screenshot_dir"
screenshot="$screenshot_dir/smoke-$window_manager.png"
e2e_screenshot "$screenshot"
# A drawing is on show: the visible inner area (331 x 700 from 2, 2) is not one plain colour.
read -r x y _ < <(e2e_client_geometry "$window")
colours=$(e2e_colour_count "$screenshot" 331 700 $((x + 2)) $((y + 2)))
[ "$colours" -gt 1 ] || e2e_fail "Picture1 shows no drawing ($colours colour) in $screenshot"

if [ "$window_manager" = none ]; then
    # No window manager to close it: Esc, which only Picture1 with the focus receives.
    xdotool key Escape
else
    xdotool key alt+F4
fi
e2e_wait_for_exit
[ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "the program ended with status $E2E_EXIT_STATUS: $(cat "$E2E_TMP/program.err")"

if [ "$window_manager" != none ]; then
    e2e_note "second run: Ctrl+[, which types the code of Esc, under the window manager"
    e2e_start_program "$program"
    window=$(e2e_wait_for_window "$caption")
    e2e_poll test "$(e2e_focused_window)" = "$window" || e2e_fail "the keyboard focus is not on the window"
    xdotool key ctrl+bracketleft
    e2e_wait_for_exit
    [ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "Ctrl+[ ended the program with status $E2E_EXIT_STATUS"
fi
e2e_note "passed"
