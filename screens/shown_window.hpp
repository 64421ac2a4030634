#pragma once

// What a frontend shows of a window, read back from its toolkit, in one plain text format
// that every frontend writes the same way: the window's name, title, client size and role,
// its menu bar, and each control's kind, name, box in pixels at 96 dpi (from the top-left
// corner of the client area), caption, place in the tab order and what screen readers are
// told of it. Two frontends agree when they write the same text; a property that the
// description marks as platform-specific is written as such, with the reason, instead of
// its value.

#include "screens/window_description.hpp"
#include "screens/window_placement.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace platewise {

struct ShownControl {
    std::string kind; // control_kind_name, or the toolkit's own name for a kind it lacks
    std::string name;
    ScreenRect box{};
    std::string caption;
    int tab_position = 0; // 1 for the first control that Tab reaches; 0 for none
    std::string role;     // accessible_role_name, or the toolkit's own name for another role
    std::string accessible_name;
    std::string accessible_description;
};

struct ShownMenuEntry {
    int level = 0; // 0: a title on the bar; 1: an entry of its menu
    std::string name;
    std::string caption; // "-" for a separator
};

struct ShownWindow {
    std::string name;
    std::string title;
    int client_width = 0;
    int client_height = 0;
    std::string role;
    std::vector<ShownMenuEntry> menu_bar;
    std::vector<ShownControl> controls; // in the order of the description
};

std::string_view control_kind_name(ControlKind kind);
std::string_view accessible_role_name(AccessibleRole role);

// What the description says a frontend shows when the window opens.
ShownWindow expected_shown_window(const WindowDescription& window);

// The text of a window, one line for the window, one per menu entry and one per control.
std::string format_shown_window(const ShownWindow& shown, const WindowDescription& window);

} // namespace platewise
