# Signs the programs that CPack has just installed into its staging folder, before it packs
# them into the installer and the zip (CPACK_PRE_BUILD_SCRIPTS): sign.sh signs them when a
# certificate is configured, and otherwise says that they stay unsigned.

cmake_policy(VERSION 3.25)

file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.exe")
if(NOT programs)
    message(FATAL_ERROR "no programs to sign in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_PLATEWISE_SIGN}" "${CPACK_PLATEWISE_SIGN_SETTINGS}" "${program}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
