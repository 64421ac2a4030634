# The Windows start-up benchmark, included by cmake/Windows.cmake once the program's target
# platewise exists. Start-up to the first paint (tools/measure-startup-windows.sh): a copy of
# the program and a bare window of the same client size, both built like the program and
# both ended right after their first paint by win32_quit_after_first_paint.cpp.
add_library(platewise_quit_after_first_paint OBJECT
    ${CMAKE_CURRENT_LIST_DIR}/win32_quit_after_first_paint.cpp)
target_link_libraries(platewise_quit_after_first_paint PRIVATE platewise_warnings)

# The copy: platewise's own sources, libraries and options, plus the hooks.
get_target_property(program_dir platewise SOURCE_DIR)
get_target_property(program_sources platewise SOURCES)
set(sources "")
foreach(source IN LISTS program_sources)
    if(NOT source MATCHES "\\.rc$")
        get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${program_dir}")
        list(APPEND sources "${source}")
    endif()
endforeach()
add_executable(platewise_startup_bench WIN32 ${sources})
foreach(property LINK_LIBRARIES LINK_OPTIONS COMPILE_DEFINITIONS COMPILE_OPTIONS
                 INCLUDE_DIRECTORIES)
    get_target_property(value platewise ${property})
    if(value)
        set_property(TARGET platewise_startup_bench PROPERTY ${property} "${value}")
    endif()
endforeach()
target_link_libraries(platewise_startup_bench PRIVATE platewise_quit_after_first_paint)
platewise_windows_resources(platewise_startup_bench)

add_executable(win32_bare_window WIN32 ${CMAKE_CURRENT_LIST_DIR}/win32_bare_window.cpp)
target_compile_definitions(win32_bare_window PRIVATE UNICODE _UNICODE)
target_link_options(win32_bare_window PRIVATE -municode)
target_link_libraries(win32_bare_window
    PRIVATE platewise_quit_after_first_paint platewise_warnings)
platewise_windows_resources(win32_bare_window)

set_target_properties(platewise_startup_bench win32_bare_window PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
