/*
 * Builds the expected ShownWindow from a WindowDescription and writes any ShownWindow as
 * comparable text. expected_shown_window converts twips to pixels, flattens the menu bar into
 * level 0 titles and level 1 entries, and ranks the tab stops. format_shown_window then writes one
 * line for the window, one per menu entry and one per control. It looks each control up by name in
 * the description again, so that it can mask that control's platform-specific properties. Enum
 * names come from two lookup tables, so a frontend's output and the expected value share one
 * spelling.
 */
#include "screens/shown_window.hpp"

#include "screens/twips.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace platewise {

namespace {

constexpr std::array<std::pair<ControlKind, std::string_view>, 9> kind_names{{
    {ControlKind::label, "label"},
    {ControlKind::code_cell, "code_cell"},
    {ControlKind::description_line, "description_line"},
    {ControlKind::legend_marker, "legend_marker"},
    {ControlKind::text_box, "text_box"},
    {ControlKind::command_button, "command_button"},
    {ControlKind::frame, "frame"},
    {ControlKind::picture, "picture"},
    {ControlKind::link, "link"},
}};

constexpr std::array<std::pair<AccessibleRole, std::string_view>, 8> role_names{{
    {AccessibleRole::window, "window"},
    {AccessibleRole::dialog, "dialog"},
    {AccessibleRole::static_text, "static_text"},
    {AccessibleRole::editable_text, "editable_text"},
    {AccessibleRole::push_button, "push_button"},
    {AccessibleRole::grouping, "grouping"},
    {AccessibleRole::graphic, "graphic"},
    {AccessibleRole::link, "link"},
}};

// A linear search; a key missing from the table is written as "?" rather than failing.
template <class Key, std::size_t size>
std::string_view name_in(const std::array<std::pair<Key, std::string_view>, size>& names, Key key) {
    for (const auto& [k, name] : names) {
        if (k == key)
            return name;
    }
    return "?";
}

// A text in double quotes, with quotes, backslashes and control characters escaped as in
// JSON; everything else as it is, in UTF-8.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            // The six characters plus the terminator fit in the 8-byte buffer.
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

int pixels(int twips) {
    // At 96 dpi, 15 twips make a pixel, and the division truncates: 495 twips give 33 pixels, 4005
    // give 267.
    return twips::to_pixels(twips);
}

} // namespace

std::string_view control_kind_name(ControlKind kind) {
    return name_in(kind_names, kind);
}

std::string_view accessible_role_name(AccessibleRole role) {
    return name_in(role_names, role);
}

ShownWindow expected_shown_window(const WindowDescription& window) {
    ShownWindow shown;
    shown.name = window.name;
    shown.title = window.title;
    shown.client_width = pixels(window.client.width);
    shown.client_height = pixels(window.client.height);
    shown.role = accessible_role_name(window.role);
    for (const MenuTitle& title : window.menu_bar) {
        shown.menu_bar.push_back({0, title.title.name, title.title.caption});
        for (const MenuEntry& item : title.items)
            shown.menu_bar.push_back({1, item.name, item.caption});
    }

    // Only tab stops are collected, ranked by tab_index; stable_sort keeps description order
    // between equal indexes.
    std::vector<const ControlDescription*> tab_stops;
    for (const ControlDescription& control : window.controls) {
        if (control.tab_stop)
            tab_stops.push_back(&control);
    }
    std::stable_sort(tab_stops.begin(), tab_stops.end(),
                     [](const auto* a, const auto* b) { return a->tab_index < b->tab_index; });

    for (const ControlDescription& control : window.controls) {
        // Frame offsets are summed in twips before the single conversion, so truncation happens
        // once per coordinate rather than once per frame.
        const TwipsBox box = box_on_client_area(window, control);
        ShownControl item;
        item.kind = control_kind_name(control.kind);
        item.name = control.name;
        item.box = {pixels(box.left), pixels(box.top), pixels(box.width), pixels(box.height)};
        item.caption = control.caption;
        // tab_position is the 1-based rank among the tab stops, and 0 for a control that Tab never
        // reaches.
        const auto stop = std::find(tab_stops.begin(), tab_stops.end(), &control);
        item.tab_position =
            stop == tab_stops.end() ? 0 : static_cast<int>(stop - tab_stops.begin()) + 1;
        item.role = accessible_role_name(control.accessible.role);
        item.accessible_name = accessible_name(control, control.caption);
        item.accessible_description = control.accessible.description;
        shown.controls.push_back(std::move(item));
    }
    return shown;
}

std::string format_shown_window(const ShownWindow& shown, const WindowDescription& window) {
    // The window name and role are written bare; only the title is quoted.
    std::string text = "window " + shown.name + " title " + quoted(shown.title) + " client " +
                       std::to_string(shown.client_width) + "x" +
                       std::to_string(shown.client_height) + " role " + shown.role + "\n";
    for (const ShownMenuEntry& entry : shown.menu_bar) {
        // Lines are indented by level: two spaces for titles, four for their entries.
        text += std::string(entry.level == 0 ? "  menu " : "    item ") + entry.name + " " +
                quoted(entry.caption) + "\n";
    }
    for (const ShownControl& control : shown.controls) {
        // A control that the toolkit shows but the description lacks gets no difference, so all of
        // its values are written.
        const ControlDescription* described = find_control(window, control.name);
        const PlatformDifference difference =
            described ? described->platform_difference : PlatformDifference{};
        const auto value = [&](ShownProperty property, std::string shown_value) {
            // A marked property's value is replaced by the reason, so both frontends write the
            // same text even where their values differ.
            if (difference.properties & property)
                return "<platform-specific: " + std::string(difference.reason) + ">";
            return shown_value;
        };
        const ScreenRect& box = control.box;
        text += "  " + control.kind + " " + control.name;
        text += " box " +
                value(shown_box, std::to_string(box.left) + "," + std::to_string(box.top) + " " +
                                     std::to_string(box.width) + "x" + std::to_string(box.height));
        // A tab position of 0 is written as "-".
        text += " tab " + value(shown_tab_order, control.tab_position == 0
                                                     ? std::string("-")
                                                     : std::to_string(control.tab_position));
        text += " role " + value(shown_role, control.role);
        text += " caption " + value(shown_caption, quoted(control.caption));
        text += " name " + value(shown_name, quoted(control.accessible_name));
        text += " description " + value(shown_description, quoted(control.accessible_description));
        text += "\n";
    }
    return text;
}

} // namespace platewise
