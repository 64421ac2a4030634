# Fails unless every DLL that PROGRAM imports is one of Windows' own, as found in the
# system folder of Wine's prefix: no libstdc++, libgcc or winpthread DLL (they are linked
# statically), nor any other DLL that would have to ship beside the program. Fails too when
# it imports one of LOADED_LATE (a list), the DLLs that the program loads only when first
# needed, so that they cost its start-up nothing.
#   cmake -DOBJDUMP=... -DPROGRAM=... -DWINE_RUN=... -DWINE_STATE=... [-DLOADED_LATE=...]
#         -P check_imports.cmake

cmake_policy(VERSION 3.25)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
if(NOT imports)
    message(FATAL_ERROR "objdump found no imports in ${PROGRAM}")
endif()

# The prefix (and its system32 folder) exists once Wine has started in it.
execute_process(COMMAND ${WINE_RUN} ${WINE_STATE} --start COMMAND_ERROR_IS_FATAL ANY)
file(GLOB system_dlls LIST_DIRECTORIES false "${WINE_STATE}/prefix/drive_c/windows/system32/*.dll")
set(system_names "")
foreach(dll IN LISTS system_dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" name)
    list(APPEND system_names "${name}")
endforeach()

string(TOLOWER "${LOADED_LATE}" loaded_late)
set(foreign "")
set(early "")
foreach(line IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" dll "${line}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" name)
    message(STATUS "imports ${dll}")
    if(NOT name IN_LIST system_names)
        list(APPEND foreign "${dll}")
    endif()
    if(name IN_LIST loaded_late)
        list(APPEND early "${dll}")
    endif()
endforeach()
if(foreign)
    message(FATAL_ERROR "${PROGRAM} imports DLLs that Windows does not provide: ${foreign}")
endif()
if(early)
    message(FATAL_ERROR "${PROGRAM} imports DLLs that it should load when first needed: ${early}")
endif()
