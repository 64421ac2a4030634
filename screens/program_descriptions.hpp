#pragma once

// The program's three windows, for whatever draws them all or compares them.

#include "screens/about_window_description.hpp"
#include "screens/data_plate_window_description.hpp"
#include "screens/main_window_description.hpp"
#include "screens/program_windows.hpp"

#include <array>

namespace platewise {

inline constexpr std::array<const WindowDescription*, 3> program_windows{{
    &main_window_description,
    &about_window_description,
    &data_plate_window_description,
}};

constexpr const WindowDescription& secondary_window_description(SecondaryWindowKind window) {
    return window == SecondaryWindowKind::about ? about_window_description
                                                : data_plate_window_description;
}

} // namespace platewise
