# Compares what two or more frontends show of the program's windows: each frontend writes
# the same plain text of every window (tests/qt, tests/win32, the web page's tests), and they
# agree when the texts are the same. A property that differs on purpose is written by every
# frontend as platform-specific, with the reason that its window description gives.
#
#   cmake -DOWN=<text of this build's frontend> -DOTHERS=<texts of the other frontends>
#         -P compare_shown_windows.cmake
#
# Texts of OTHERS that do not exist (a frontend not built on this machine) are left out; when
# none exists, there is nothing to compare, and the script says so in the line that CTest's
# SKIP_REGULAR_EXPRESSION of the test looks for.
cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${OWN}")
    message(FATAL_ERROR "${OWN} is missing: its frontend's shown-windows test did not run")
endif()

set(compared 0)
set(failed "")
foreach(other IN LISTS OTHERS)
    if(NOT EXISTS "${other}")
        message(STATUS "not built here: ${other}")
        continue()
    endif()
    math(EXPR compared "${compared} + 1")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OWN}" "${other}"
                    RESULT_VARIABLE different)
    if(NOT different)
        message(STATUS "agrees: ${other}")
        continue()
    endif()
    list(APPEND failed "${other}")
    find_program(DIFF diff)
    if(DIFF)
        execute_process(COMMAND ${DIFF} -u "${OWN}" "${other}" OUTPUT_VARIABLE difference)
        message("${difference}")
    endif()
endforeach()

if(failed)
    message(FATAL_ERROR "The frontends show the windows differently: ${OWN} against ${failed}. "
                        "Make the window descriptions the one answer, or mark the property as "
                        "platform-specific there, with the reason.")
endif()
if(compared EQUAL 0)
    message(STATUS "No other frontend's shown-windows text to compare with")
endif()
