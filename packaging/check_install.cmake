# Installs the program into a scratch root with prefix /usr, as a package build does, and
# checks what lands there. Arguments: BUILD_DIR, WORK_DIR, APP_ID.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
set(root "${WORK_DIR}/root")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${root}"
        "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing into ${root} failed:\n${output}")
endif()

set(paths
    usr/bin/platewise
    usr/share/applications/${APP_ID}.desktop
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/man/man1/platewise.1.gz
    usr/bin/platewise-decode
    usr/share/man/man1/platewise-decode.1.gz
    usr/share/bash-completion/completions/platewise-decode
    usr/share/doc/platewise/copyright
    usr/share/doc/platewise/changelog.gz)
foreach(size 16 32 48 64 128 256)
    list(APPEND paths usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
list(SORT installed)
string(REPLACE ";" "\n" listing "${installed}")
message(STATUS "Installed:\n${listing}")
foreach(path IN LISTS paths)
    if(NOT path IN_LIST installed)
        message(FATAL_ERROR "${path} is not installed")
    endif()
endforeach()
# Nothing is installed under the program's old, plain names.
foreach(path IN LISTS installed)
    if(path MATCHES "^usr/share/(applications|icons|metainfo)/(.*/)?platewise\\.[a-z]+$")
        message(FATAL_ERROR "${path} is named without the application id")
    endif()
endforeach()

file(READ "${root}/usr/share/applications/${APP_ID}.desktop" entry)
if(NOT entry MATCHES "\nIcon=${APP_ID}\n")
    message(FATAL_ERROR "the desktop entry does not name the icon ${APP_ID}:\n${entry}")
endif()
execute_process(COMMAND test -x "${root}/usr/bin/platewise" RESULT_VARIABLE not_executable)
if(NOT not_executable EQUAL 0)
    message(FATAL_ERROR "usr/bin/platewise is not executable")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
