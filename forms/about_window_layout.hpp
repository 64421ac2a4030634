#pragma once

// The About window's layout, as a table in twips. Label positions count from the
// top-left corner of the client area.

#include <array>

namespace platewise::about_window_layout {

inline constexpr const char* title = "About";
inline constexpr const char* icon = ":/icons/about.ico";
inline constexpr const char* link_pointer = ":/icons/globe.ico";
inline constexpr int client_width = 4680;
inline constexpr int client_height = 3090;
inline constexpr int client_left_on_screen = 5625;
inline constexpr int client_top_on_screen = 3630;

inline constexpr double font_points = 8.25;

struct Label {
    const char* name;
    const char* text; // null: the web address, which the build sets
    int left;
    int top;
    int width;
    int height;
};

// In the order the labels are created.
inline constexpr std::array<Label, 6> labels{{
    {"Label1", "Platewise (For 1990-1996 Cars)", 405, 405, 3975, 240},
    {"Label2", "By Platewise", 1800, 1170, 1050, 195},
    {"Label3", "\u00a9 2008", 1980, 1530, 690, 240},
    {"Label4", nullptr, 1305, 2025, 2175, 240},
    {"Label5", "Click my website :)", 1665, 2520, 1365, 240},
    {"Label6", "Version 2.3", 1890, 810, 825, 195},
}};

inline constexpr const char* link_label = "Label4";

} // namespace platewise::about_window_layout
