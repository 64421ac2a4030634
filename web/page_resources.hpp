/*
 * Maps each listed program resource to a file path relative to the page's document, so the page
 * can load the program's pictures as plain files.
 */
#pragma once

// Where the page finds the program's pictures, beside its document.

#include "screens/program_resources.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace platewise::web {

inline constexpr std::array<std::pair<ProgramResource, std::string_view>, 6> resource_files{{
    {ProgramResource::japan_flag_icon, "icons/japan_flag.ico"},
    {ProgramResource::about_icon, "icons/about.ico"},
    {ProgramResource::data_plate_icon, "icons/data_plate.ico"},
    {ProgramResource::globe_pointer, "icons/globe.ico"},
    {ProgramResource::engine_bay_photo, "photos/engine_bay.jpg"},
    {ProgramResource::data_plate_photo, "photos/data_plate.jpg"},
}};

// A linear search that can run at compile time. A resource with no entry in the table gets an
// empty path.
constexpr std::string_view resource_file(ProgramResource resource) {
    for (const auto& [r, file] : resource_files) {
        if (r == resource)
            return file;
    }
    return {};
}

} // namespace platewise::web
