# Reads the release history (packaging/changelog) into AppStream <release> elements, newest
# first, each with its notes as a list. A release starts with "Platewise VERSION (DATE)",
# each note with "  * " and goes on in lines indented by four blanks:
#
#   Platewise 2.3.0 (2026-12-13)
#
#     * First note,
#       continued.
#
# platewise_read_release_notes(FILE OUT_XML OUT_VERSION OUT_DATE) sets OUT_XML to the
# elements and OUT_VERSION and OUT_DATE to the newest release's version and date.

function(platewise_escape_xml text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(platewise_read_release_notes file out_xml out_version out_date)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    file(STRINGS "${file}" lines)
    set(xml "")
    set(note "")
    set(in_release FALSE)
    set(newest_version "")
    set(newest_date "")
    # A line past the last one ends the last note and release.
    list(APPEND lines "Platewise end")
    foreach(line IN LISTS lines)
        if(line MATCHES "^    +(.+)$" AND NOT note STREQUAL "")
            string(APPEND note " ${CMAKE_MATCH_1}")
            continue()
        endif()
        if(NOT note STREQUAL "")
            platewise_escape_xml("${note}" note)
            string(APPEND xml "          <li>${note}</li>\n")
            set(note "")
        endif()
        if(line MATCHES "^  \\* (.+)$" AND in_release)
            set(note "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^Platewise ")
            if(in_release)
                string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
            endif()
            if(line STREQUAL "Platewise end")
                break()
            endif()
            if(NOT line MATCHES "^Platewise ([0-9][0-9.]*) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
                message(FATAL_ERROR "${file}: not a release line: ${line}")
            endif()
            if(newest_version STREQUAL "")
                set(newest_version "${CMAKE_MATCH_1}")
                set(newest_date "${CMAKE_MATCH_2}")
            endif()
            string(APPEND xml "    <release version=\"${CMAKE_MATCH_1}\" "
                "date=\"${CMAKE_MATCH_2}\">\n      <description>\n        <ul>\n")
            set(in_release TRUE)
        elseif(NOT line STREQUAL "")
            message(FATAL_ERROR "${file}: unexpected line: ${line}")
        endif()
    endforeach()
    if(newest_version STREQUAL "")
        message(FATAL_ERROR "${file} names no release")
    endif()
    string(REGEX REPLACE "\n$" "" xml "${xml}")
    set(${out_xml} "${xml}" PARENT_SCOPE)
    set(${out_version} "${newest_version}" PARENT_SCOPE)
    set(${out_date} "${newest_date}" PARENT_SCOPE)
endfunction()
