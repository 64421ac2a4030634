# Installs the program into a scratch root as a package would, runs `appstreamcli compose`
# on it as a software catalogue does, and checks that the component comes out with icons
# of 64 x 64 pixels and more (below that, software centres drop it).
# Arguments: BUILD_DIR, WORK_DIR, APPSTREAMCLI, GZIP, COMPONENT.

file(REMOVE_RECURSE "${WORK_DIR}")
set(root "${WORK_DIR}/root")
set(out "${WORK_DIR}/out")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${root}"
        "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing into ${root} failed:\n${output}")
endif()

execute_process(
    COMMAND "${APPSTREAMCLI}" compose --print-report=full --origin platewise
        "--result-root=${out}" "${root}"
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
message(STATUS "appstreamcli compose:\n${report}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli compose failed")
endif()

file(GLOB catalogue "${out}/usr/share/swcatalog/xml/*.xml.gz")
if(NOT catalogue)
    message(FATAL_ERROR "compose wrote no catalogue")
endif()
execute_process(COMMAND "${GZIP}" -dc "${catalogue}" OUTPUT_VARIABLE components)
if(NOT components MATCHES "<id>${COMPONENT}</id>")
    message(FATAL_ERROR "the catalogue lacks ${COMPONENT}:\n${components}")
endif()
foreach(size 64 128)
    if(NOT components MATCHES "<icon type=\"cached\" width=\"${size}\" height=\"${size}\">"
       OR NOT EXISTS "${out}/usr/share/swcatalog/icons/platewise/${size}x${size}/${COMPONENT}.png")
        message(FATAL_ERROR "no ${size} x ${size} icon in the catalogue:\n${components}")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
