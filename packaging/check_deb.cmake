# Makes the .deb with CPack into WORK_DIR and checks what it holds.
# Arguments: CPACK_CONFIG, WORK_DIR, DPKG_DEB, VERSION.

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(
    COMMAND "${CMAKE_CPACK_COMMAND}" -G DEB --config "${CPACK_CONFIG}" -B "${WORK_DIR}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()

file(GLOB packages "${WORK_DIR}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${WORK_DIR}, found: ${packages}")
endif()
set(package "${packages}")
get_filename_component(package_name "${package}" NAME)
if(NOT package_name MATCHES "^platewise_${VERSION}_[a-z0-9]+\\.deb$")
    message(FATAL_ERROR "unexpected package file name: ${package_name}")
endif()

execute_process(COMMAND "${DPKG_DEB}" -c "${package}"
    RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE listing)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -c failed:\n${listing}")
endif()
message(STATUS "Contents of ${package_name}:\n${listing}")

set(paths
    usr/bin/platewise
    usr/share/applications/platewise.desktop
    usr/share/icons/hicolor/scalable/apps/platewise.svg
    usr/share/metainfo/io.github.platewise.platewise.metainfo.xml
    usr/share/man/man1/platewise.1.gz
    usr/share/doc/platewise/copyright
    usr/share/doc/platewise/changelog.gz)
foreach(size 16 32 48 64 128 256)
    list(APPEND paths usr/share/icons/hicolor/${size}x${size}/apps/platewise.png)
endforeach()
foreach(path ${paths})
    string(REPLACE "." "\\." pattern "${path}")
    if(NOT listing MATCHES " \\./${pattern}\n")
        message(FATAL_ERROR "${path} is missing from ${package_name}")
    endif()
endforeach()
if(NOT listing MATCHES "-rwxr-xr-x [^\n]* \\./usr/bin/platewise\n")
    message(FATAL_ERROR "usr/bin/platewise is not an executable file")
endif()

execute_process(COMMAND "${DPKG_DEB}" -f "${package}" Package Version Depends
    RESULT_VARIABLE result OUTPUT_VARIABLE fields ERROR_VARIABLE fields)
message(STATUS "Control fields:\n${fields}")
if(NOT result EQUAL 0
   OR NOT fields MATCHES "Package: platewise\n"
   OR NOT fields MATCHES "Version: ${VERSION}\n"
   OR NOT fields MATCHES "Depends: [^\n]*libqt6widgets6")
    message(FATAL_ERROR "unexpected control fields:\n${fields}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
