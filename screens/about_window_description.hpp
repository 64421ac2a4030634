#pragma once

// Form2, the About window: the program's name, version, author and web address. A click on
// the address opens it in the user's browser; nothing else in the window does anything.

#include "screens/control_kinds.hpp"
#include "screens/program_version.hpp"
#include "screens/website.hpp"

#include <array>

namespace platewise {

namespace about_window {

using namespace control_kinds;

constexpr ControlDescription about_label(std::string_view name, std::string_view caption,
                                         TwipsBox box, int tab_index) {
    return label(name, caption, box, tab_index, window_font, ControlColours::button_face);
}

// In the order the labels are made, which their tab indexes record.
inline constexpr std::array<ControlDescription, 6> controls{{
    about_label("Label1", "Platewise (For 1990-1996 Cars)", {405, 405, 3975, 240}, 0),
    about_label("Label2", "By Platewise", {1800, 1170, 1050, 195}, 1),
    about_label("Label3", "\u00a9 2008", {1980, 1530, 690, 240}, 2),
    link("Label4", website, {1305, 2025, 2175, 240}, 3, ControlColours::button_face,
         ProgramResource::globe_pointer),
    about_label("Label5", "Click my website :)", {1665, 2520, 1365, 240}, 4),
    about_label("Label6", about_version_text, {1890, 810, 825, 195}, 5),
}};

// A screen reader reads the labels from the top of the window down.
inline constexpr std::array<std::string_view, 6> reading_order{"Label1", "Label6", "Label2",
                                                               "Label3", "Label4", "Label5"};

} // namespace about_window

inline constexpr WindowDescription about_window_description{
    .name = "Form2",
    .title = "About",
    .icon = ProgramResource::about_icon,
    .frame = {.resizable = true,
              .minimize_box = false,
              .maximize_box = false,
              .taskbar_button = true},
    .client = {5625, 3630, 4680, 3090},
    .background = ControlColours::button_face,
    .font = window_font,
    .role = AccessibleRole::dialog,
    .controls = about_window::controls,
    .menu_bar = {},
    .reading_order = about_window::reading_order,
};

} // namespace platewise
