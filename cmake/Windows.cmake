# The Windows build, cross-compiled with MinGW-w64 (cmake/mingw-w64-x86_64.cmake) and tested
# under Wine: the decoding rules and the windows as data (screens/) with their tests, the
# Win32 program from win32/ with its resources, its installer and zip (packaging/windows/),
# and the tests of the program file and the installer. Nothing of Qt.

enable_language(RC)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsResources.cmake)

# The GoogleTest tests of a folder that show windows: all the Wine programs share one
# display, where one window at a time is active and in front, so these tests take turns (a
# CTest resource lock named wine_display), while tests without windows run beside them.
# gtest_discover_tests lists the tests only at test time: a script that CTest includes after
# those lists gives them the lock.
function(platewise_tests_share_the_display directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    set(script ${CMAKE_BINARY_DIR}/share-the-display.cmake)
    file(WRITE ${script} "foreach(target IN ITEMS ${targets})\n" [=[
    if(${target}_TESTS)
        set_tests_properties(${${target}_TESTS} PROPERTIES RESOURCE_LOCK wine_display)
    endif()
endforeach()
]=])
    set_property(DIRECTORY ${directory} APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

if(NOT DEFINED BUILD_TESTING OR BUILD_TESTING)
    set(PLATEWISE_WINDOWS_TESTS ON)
else()
    set(PLATEWISE_WINDOWS_TESTS OFF)
endif()

if(PLATEWISE_WINDOWS_TESTS)
    # GoogleTest from Debian's sources (googletest), built here with the MinGW compiler.
    set(PLATEWISE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${PLATEWISE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest
                     EXCLUDE_FROM_ALL SYSTEM)
    # find_package(GTest) takes the targets just made.
    file(WRITE ${CMAKE_BINARY_DIR}/gtest-config/GTestConfig.cmake
         "# GoogleTest is part of this build (cmake/Windows.cmake).\n")
    set(GTest_DIR ${CMAKE_BINARY_DIR}/gtest-config CACHE PATH "" FORCE)

    # Test discovery runs the test programs under Wine when CTest starts, not while building.
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

    add_subdirectory(tests/decoding)
    add_subdirectory(tests/screens)
    add_subdirectory(tests/cli)
endif()

if(EXISTS ${PROJECT_SOURCE_DIR}/win32/CMakeLists.txt)
    add_subdirectory(win32)
endif()
if(PLATEWISE_WINDOWS_TESTS AND EXISTS ${PROJECT_SOURCE_DIR}/tests/win32/CMakeLists.txt)
    add_subdirectory(tests/win32)
    platewise_tests_share_the_display(tests/win32)
endif()


if(TARGET platewise)
    add_subdirectory(packaging/windows)
    if(PLATEWISE_WINDOWS_TESTS)
        add_subdirectory(tests/windows_packaging)
    endif()
endif()

# The Win32 start-up benchmarks (bench/windows.cmake) and the screenshot program
# (tools/windows_screenshots), built like the program.
if(TARGET platewise)
    include(${PROJECT_SOURCE_DIR}/bench/windows.cmake)
    add_subdirectory(tools/windows_screenshots)
endif()

# The Windows program shows the windows as the other frontends built here do
# (tests/agreement).
if(TARGET win32_shown_windows)
    include(${PROJECT_SOURCE_DIR}/tests/agreement/FrontendsAgree.cmake)
    platewise_frontends_agree(win32 shown_windows_win32)
endif()
