# Run by CPack on the staged files before it packs them: strips the program as Debian's
# dh_strip does, without the .comment and .note sections that plain strip leaves behind.
# CPack passes CPACK_TEMPORARY_INSTALL_DIRECTORY, and CPACK_PLATEWISE_STRIP and
# CPACK_PLATEWISE_BINDIR through CPackConfig.cmake.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/${CPACK_PLATEWISE_BINDIR}/*")
foreach(program ${programs})
    execute_process(
        COMMAND "${CPACK_PLATEWISE_STRIP}" --remove-section=.comment --remove-section=.note
            "${program}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "stripping ${program} failed")
    endif()
endforeach()
