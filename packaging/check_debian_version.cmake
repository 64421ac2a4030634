# The newest entry of debian/changelog packs this version of the program.
# Arguments: CHANGELOG, VERSION.
file(STRINGS "${CHANGELOG}" first LIMIT_COUNT 1)
if(NOT first MATCHES "^platewise \\(([^)-]+)-[^)]+\\) ")
    message(FATAL_ERROR "${CHANGELOG} starts with no version of platewise: ${first}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "${CHANGELOG} packs version ${CMAKE_MATCH_1}, the project is ${VERSION}")
endif()
