#pragma once

// The numbers by which the Windows program knows its controls and menu entries, named after
// the windows' own names. A control's kind gives the thousands and its number the rest:
// Label25 is 1025, Text1 is 2001, Command2 is 3002. Label numbers repeat from window to
// window, as the names do; within one window every name, and so every number, is unique.
// No number is IDOK (1) or IDCANCEL (2), which the dialog keys send.

#include "screens/menu_bar.hpp"

#include <array>
#include <string_view>

namespace platewise::win32 {

struct ControlNumbering {
    std::string_view prefix;
    int first_id;
};

inline constexpr std::array<ControlNumbering, 5> control_numbering{{
    {"Label", 1000},
    {"Text", 2000},
    {"Command", 3000},
    {"Frame", 4000},
    {"Picture", 5000},
}};

// The control number of a name such as "Label25", or 0 for a name of no known kind.
constexpr int control_id(std::string_view name) {
    for (const ControlNumbering& kind : control_numbering) {
        if (!name.starts_with(kind.prefix))
            continue;
        int number = 0;
        for (const char digit : name.substr(kind.prefix.size()))
            number = number * 10 + (digit - '0');
        return kind.first_id + number;
    }
    return 0;
}

struct MenuEntryId {
    std::string_view name;
    int id;
};

// Every entry of the menu bar: the entries that carry a command, and the titles that only
// open their menus and the separator, which carry a number so that the bar can be read
// back by name.
inline constexpr std::array<MenuEntryId, 7> menu_entry_ids{{
    {"Exit", 101},
    {"DataPlateLocation", 102},
    {"VINMode", 103},
    {"About", 104},
    {"Exit1", 105},
    {"Help", 106},
    {"Bar1", 107},
}};

// The menu number of an entry such as "Exit", or 0 for a name of no entry.
constexpr int menu_entry_id(std::string_view name) {
    for (const MenuEntryId& entry : menu_entry_ids) {
        if (entry.name == name)
            return entry.id;
    }
    return 0;
}

// The command behind a menu number; MenuCommand::none for a number of no entry.
constexpr MenuCommand menu_command(int id) {
    for (const MenuTitle& title : menu_bar) {
        if (menu_entry_id(title.title.name) == id)
            return title.title.command;
        for (const MenuEntry& item : title.items) {
            if (menu_entry_id(item.name) == id)
                return item.command;
        }
    }
    return MenuCommand::none;
}

} // namespace platewise::win32
