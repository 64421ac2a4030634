# The Flatpak manifest against the desktop entry and the AppStream metainfo:
# - its id is the metainfo's id, the desktop entry's file name and the entry's icon name;
# - its command is the program that the entry starts and the metainfo provides;
# - it asks for a display (Wayland, with X11 only where there is no Wayland) and for no
#   network, files or devices: the program reads and writes nothing, and its web address
#   opens through the desktop's portal;
# - it builds the release that the metainfo names last.
# Arguments: MANIFEST, DESKTOP_ENTRY, METAINFO.

cmake_minimum_required(VERSION 3.25)

file(READ "${MANIFEST}" manifest)
file(READ "${DESKTOP_ENTRY}" entry)
file(READ "${METAINFO}" metainfo)

function(fail what)
    message(FATAL_ERROR "${what}")
endfunction()

string(JSON id GET "${manifest}" id)
string(JSON command GET "${manifest}" command)
get_filename_component(entry_name "${DESKTOP_ENTRY}" NAME)

if(NOT metainfo MATCHES "<id>([^<]+)</id>" OR NOT CMAKE_MATCH_1 STREQUAL id)
    fail("the manifest's id ${id} is not the metainfo's id ${CMAKE_MATCH_1}")
endif()
if(NOT entry_name STREQUAL "${id}.desktop")
    fail("the desktop entry is ${entry_name}, not ${id}.desktop")
endif()
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${id}\\.desktop</launchable>")
    fail("the metainfo does not launch ${id}.desktop")
endif()
if(NOT entry MATCHES "\nIcon=([^\n]*)\n" OR NOT CMAKE_MATCH_1 STREQUAL id)
    fail("the desktop entry's icon is ${CMAKE_MATCH_1}, not ${id}")
endif()

if(NOT entry MATCHES "\nExec=([^ \n]+)" OR NOT CMAKE_MATCH_1 STREQUAL command)
    fail("the desktop entry starts ${CMAKE_MATCH_1}, the manifest's command is ${command}")
endif()
if(NOT metainfo MATCHES "<binary>([^<]+)</binary>" OR NOT CMAKE_MATCH_1 STREQUAL command)
    fail("the metainfo provides ${CMAKE_MATCH_1}, the manifest's command is ${command}")
endif()

set(allowed --socket=wayland --socket=fallback-x11 --share=ipc)
set(needed --socket=wayland --socket=fallback-x11)
set(granted "")
string(JSON count LENGTH "${manifest}" finish-args)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON argument GET "${manifest}" finish-args ${i})
    if(NOT argument IN_LIST allowed)
        fail("the manifest grants ${argument}; the program needs only: ${allowed}")
    endif()
    list(APPEND granted "${argument}")
endforeach()
foreach(argument IN LISTS needed)
    if(NOT argument IN_LIST granted)
        fail("the manifest lacks ${argument}")
    endif()
endforeach()

# The last module is the program, built from its release tag.
string(JSON modules LENGTH "${manifest}" modules)
math(EXPR last "${modules} - 1")
string(JSON tag GET "${manifest}" modules ${last} sources 0 tag)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\"")
    fail("the metainfo names no release")
endif()
if(NOT tag STREQUAL "v${CMAKE_MATCH_1}")
    fail("the manifest builds ${tag}, the metainfo's newest release is ${CMAKE_MATCH_1}")
endif()
message(STATUS "${id}: command ${command}, permissions ${granted}, source ${tag}")
