# The Windows program's resources (win32/platewise.rc.in): its icon and the other window
# icons, the link pointer, the two photographs, the application manifest and the version
# block. Resource numbers are in win32/resource_ids.h, which the interface library
# platewise_resource_ids puts on a target's include path.

include(${CMAKE_CURRENT_LIST_DIR}/Version.cmake)

add_library(platewise_resource_ids INTERFACE)
target_include_directories(platewise_resource_ids
    INTERFACE ${PROJECT_SOURCE_DIR}/win32)

# Compiles the resources into <target> (an executable).
function(platewise_windows_resources target)
    set(source_dir ${PROJECT_SOURCE_DIR}/win32)
    set(dir ${CMAKE_BINARY_DIR}/windows-resources)
    set(PLATEWISE_ICONS ${PROJECT_SOURCE_DIR}/resources/icons)
    set(PLATEWISE_PHOTOS ${PROJECT_SOURCE_DIR}/resources/photos)
    set(PLATEWISE_MANIFEST ${dir}/platewise.manifest)
    configure_file(${source_dir}/platewise.manifest.in ${PLATEWISE_MANIFEST} @ONLY)
    configure_file(${source_dir}/platewise.rc.in ${dir}/platewise.rc @ONLY)
    # windres reports no dependencies: name them, so that a changed icon or photograph
    # rebuilds the resources.
    set_source_files_properties(${dir}/platewise.rc TARGET_DIRECTORY ${target} PROPERTIES
        OBJECT_DEPENDS "${PLATEWISE_MANIFEST};${source_dir}/resource_ids.h;\
${PLATEWISE_ICONS}/platewise.ico;${PLATEWISE_ICONS}/japan_flag.ico;${PLATEWISE_ICONS}/about.ico;\
${PLATEWISE_ICONS}/data_plate.ico;${PLATEWISE_ICONS}/globe.ico;\
${PLATEWISE_PHOTOS}/engine_bay.jpg;${PLATEWISE_PHOTOS}/data_plate.jpg")
    target_sources(${target} PRIVATE ${dir}/platewise.rc)
    target_link_libraries(${target} PRIVATE platewise_resource_ids)
endfunction()
