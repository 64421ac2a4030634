#pragma once

// The About window's layout, as a table in twips. Label positions count from the
// top-left corner of the client area.

#include "screens/program_resources.hpp"
#include "screens/program_version.hpp"
#include "screens/website.hpp"
#include "screens/window_style.hpp"

#include <array>

namespace platewise::about_window_layout {

inline constexpr const char* title = "About";
inline constexpr ProgramResource icon = ProgramResource::about_icon;
inline constexpr ProgramResource link_pointer = ProgramResource::globe_pointer;
inline constexpr int client_width = 4680;
inline constexpr int client_height = 3090;
inline constexpr int client_left_on_screen = 5625;
inline constexpr int client_top_on_screen = 3630;
inline constexpr WindowFrame frame{
    .resizable = true, .minimize_box = false, .maximize_box = false, .taskbar_button = true};

inline constexpr DesignFont font = window_font;

using Label = Control;

// In the order the labels are created.
inline constexpr std::array<Label, 6> labels{{
    {"Label1", "Platewise (For 1990-1996 Cars)", 405, 405, 3975, 240},
    {"Label2", "By Platewise", 1800, 1170, 1050, 195},
    {"Label3", "\u00a9 2008", 1980, 1530, 690, 240},
    {"Label4", website, 1305, 2025, 2175, 240},
    {"Label5", "Click my website :)", 1665, 2520, 1365, 240},
    {"Label6", about_version_text, 1890, 810, 825, 195},
}};

// The label that shows the web address and opens it when clicked. The click opens the
// address constant, not whatever the label shows.
inline constexpr const char* link_label = "Label4";

} // namespace platewise::about_window_layout
