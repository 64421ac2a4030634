# The frontends agree by construction, and this checks it: the shown-windows text of this
# build's frontend against those of the other frontends built on this machine (by default in
# the build trees that make.sh uses, beside this one).
#
#   platewise_frontends_agree(<frontend> <fixture that writes its text>)
function(platewise_frontends_agree frontend fixture)
    set(texts
        "${PROJECT_SOURCE_DIR}/build/shown-windows/qt.txt"
        "${PROJECT_SOURCE_DIR}/build-windows/shown-windows/win32.txt"
        "${PROJECT_SOURCE_DIR}/build-web/shown-windows/web.txt")
    set(PLATEWISE_OTHER_SHOWN_WINDOWS "${texts}" CACHE STRING
        "Shown-windows texts of other frontends' builds to compare this build's with")
    set(own "${CMAKE_BINARY_DIR}/shown-windows/${frontend}.txt")
    set(others "")
    foreach(text IN LISTS PLATEWISE_OTHER_SHOWN_WINDOWS)
        get_filename_component(text "${text}" ABSOLUTE)
        if(NOT text STREQUAL own)
            list(APPEND others "${text}")
        endif()
    endforeach()
    add_test(NAME frontends_agree
        COMMAND ${CMAKE_COMMAND} "-DOWN=${own}" "-DOTHERS=${others}"
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/compare_shown_windows.cmake)
    set_tests_properties(frontends_agree PROPERTIES
        FIXTURES_REQUIRED ${fixture}
        SKIP_REGULAR_EXPRESSION "No other frontend's shown-windows text to compare with")
endfunction()
