# Fails unless the zip ZIP holds exactly the files of EXPECTED (a list), at its top: the
# programs and the licence, as Windows users unpack and run them without installing.
#   cmake -DZIP=... -DEXPECTED=... -P check_zip.cmake

cmake_policy(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${ZIP}
    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" files "${listing}")
list(SORT files)
set(expected ${EXPECTED})
list(SORT expected)
if(NOT files STREQUAL expected)
    message(FATAL_ERROR "${ZIP} holds\n  ${files}\nrather than\n  ${expected}")
endif()

# The licence is the project's, with Windows line ends.
get_filename_component(directory "${ZIP}" DIRECTORY)
file(REMOVE_RECURSE "${directory}/zip-contents")
file(MAKE_DIRECTORY "${directory}/zip-contents")
file(ARCHIVE_EXTRACT INPUT "${ZIP}" DESTINATION "${directory}/zip-contents" PATTERNS LICENSE.txt)
# (compared byte for byte, in hexadecimal, as file(READ) of text drops carriage returns)
function(read_bytes file result)
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
    set(${result} " ${bytes}" PARENT_SCOPE)
endfunction()
read_bytes("${directory}/zip-contents/LICENSE.txt" licence)
read_bytes("${LICENSE}" original)
string(REPLACE "0a " "0d 0a " original "${original}")
if(NOT licence STREQUAL original)
    message(FATAL_ERROR "LICENSE.txt in ${ZIP} is not ${LICENSE} with Windows line ends")
endif()
