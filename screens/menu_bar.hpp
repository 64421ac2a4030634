#pragma once

// The main window's menu bar, left to right, and the command behind each entry. The
// character after "&" is the access key. A title without items is a command itself.

#include <array>
#include <span>

namespace platewise {

enum class MenuCommand {
    none,                     // a title that only opens its menu, or the separator
    exit,                     // ends the program
    show_data_plate_location, // shows the data plate window
    show_about,               // shows the About window
};

struct MenuEntry {
    const char* name;
    const char* caption;
    MenuCommand command;
    bool separator = false;
};

struct MenuTitle {
    MenuEntry title;
    std::span<const MenuEntry> items;
};

inline constexpr std::array<MenuEntry, 1> exit_menu_items{{
    {"Exit", "&Exit", MenuCommand::exit},
}};

// Both identification entries show the same data plate window.
inline constexpr std::array<MenuEntry, 3> help_menu_items{{
    {"DataPlateLocation", "&Data Plate Location", MenuCommand::show_data_plate_location},
    {"Bar1", "-", MenuCommand::none, true},
    {"VINMode", "&VIN and Model Number Identification", MenuCommand::show_data_plate_location},
}};

inline constexpr std::array<MenuTitle, 3> menu_bar{{
    {{"Exit1", "&Exit", MenuCommand::none}, exit_menu_items},
    {{"Help", "&Help", MenuCommand::none}, help_menu_items},
    {{"About", "&About", MenuCommand::show_about}, {}},
}};

} // namespace platewise
