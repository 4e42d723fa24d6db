#!/usr/bin/env bash
# On a real display the error report waits for the user: a message box naming the error
# stays up, the program stays, and once it is answered the program ends with a failure.
#   error_report.sh SCENARIO_PROGRAM
set -euo pipefail
source "$(dirname "$0")/lib.sh"

scenario_program=$1
report='Run-time error: Overflow'

e2e_start_display
e2e_start_openbox
e2e_start_program "$scenario_program" error-in-key

box=$(e2e_wait_for_window "$(basename "$scenario_program")")
e2e_note "report box $box"
grep -qx "$report" "$E2E_TMP/program.err" || e2e_fail "no report line on standard error"
e2e_program_exited && e2e_fail "the program ended before the report was answered"

e2e_poll test "$(e2e_focused_window)" = "$box" || e2e_fail "the report box does not have the focus"
xdotool key Return
e2e_wait_for_exit
[ "$E2E_EXIT_STATUS" -eq 1 ] || e2e_fail "the program ended with status $E2E_EXIT_STATUS after the report"
[ "$(grep -c '^Run-time error' "$E2E_TMP/program.err")" -eq 1 ] || e2e_fail "more than one report"
e2e_note "passed"
