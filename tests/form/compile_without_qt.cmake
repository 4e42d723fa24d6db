# Compiles every source and header of the form on its own, with no include path but its own
# folder: a Qt header anywhere in it would not be found.
#   COMPILER  the C++ compiler
#   WINDOW    the form's source folder
file(GLOB sources "${WINDOW}/*.h" "${WINDOW}/*.cpp")
if(NOT sources)
    message(FATAL_ERROR "no sources in ${WINDOW}")
endif()
foreach(source IN LISTS sources)
    execute_process(
        COMMAND "${COMPILER}" -std=c++20 -fsyntax-only -x c++ -Wall -Wextra -Wpedantic -Werror
                -I "${WINDOW}" "${source}"
        RESULT_VARIABLE status
        ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${source} does not compile without Qt:\n${errors}")
    endif()
endforeach()
