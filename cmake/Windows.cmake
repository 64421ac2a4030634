# The Windows build, cross-compiled with MinGW-w64 (cmake/mingw-w64-x86_64.cmake) and tested
# under Wine: the decoding rules and the windows as data (screens/) with their tests, the
# Win32 program from win32/ with its resources, its installer and zip (packaging/windows/),
# and the tests of the program file and the installer. Nothing of Qt.

enable_language(RC)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsResources.cmake)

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
endif()

if(EXISTS ${PROJECT_SOURCE_DIR}/win32/CMakeLists.txt)
    add_subdirectory(win32)
endif()
if(PLATEWISE_WINDOWS_TESTS AND EXISTS ${PROJECT_SOURCE_DIR}/tests/win32/CMakeLists.txt)
    add_subdirectory(tests/win32)
endif()


if(TARGET platewise)
    add_subdirectory(packaging/windows)
    if(PLATEWISE_WINDOWS_TESTS)
        add_subdirectory(tests/windows_packaging)
    endif()
endif()
