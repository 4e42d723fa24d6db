# Runs the replay tool on one script and compares what it prints with the expected text.
#   TOOL      the tervak-replay executable
#   SCRIPT    the script to feed it on standard input
#   EXPECTED  the exact standard output expected
#   STATUS    the exit status expected (0 unless given)
#   STDERR    a regular expression that standard error must match (empty unless given)
if(NOT DEFINED STATUS)
    set(STATUS 0)
endif()

execute_process(
    COMMAND "${TOOL}"
    INPUT_FILE "${SCRIPT}"
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    TIMEOUT 60)
file(READ "${EXPECTED}" expected)

set(failed FALSE)
if(NOT status STREQUAL STATUS)
    message(SEND_ERROR "exit status ${status}, expected ${STATUS}")
    set(failed TRUE)
endif()
if(DEFINED STDERR)
    if(NOT errors MATCHES "${STDERR}")
        message(SEND_ERROR "standard error does not match '${STDERR}':\n${errors}")
        set(failed TRUE)
    endif()
elseif(NOT errors STREQUAL "")
    message(SEND_ERROR "unexpected standard error:\n${errors}")
    set(failed TRUE)
endif()
if(NOT output STREQUAL expected)
    set(actual "${EXPECTED}.actual")
    file(WRITE "${actual}" "${output}")
    execute_process(COMMAND diff -u "${EXPECTED}" "${actual}")
    file(REMOVE "${actual}")
    message(SEND_ERROR "output differs from ${EXPECTED}")
    set(failed TRUE)
endif()
if(failed)
    message(FATAL_ERROR "replay of ${SCRIPT} failed")
endif()
