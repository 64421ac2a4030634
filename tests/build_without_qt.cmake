# Configures and builds the decoding library and the window tables with the windows turned off, and fails if
# Qt takes any part in that build.
file(REMOVE_RECURSE "${BINARY_DIR}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}"
        -DPLATEWISE_WITH_GUI=OFF -DBUILD_TESTING=OFF
        -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
    RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
    message(FATAL_ERROR "configuring without Qt failed")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" --build "${BINARY_DIR}" --target platewise_decoding platewise_screens
    RESULT_VARIABLE built)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "building the decoding library and the window tables without Qt failed")
endif()
file(STRINGS "${BINARY_DIR}/CMakeCache.txt" qt_entries REGEX "^Qt6")
if(qt_entries)
    message(FATAL_ERROR "Qt was found in a build without windows: ${qt_entries}")
endif()
