/*
 * Turns the page's record string back into a shown window. The text is cut into records, and the
 * first must be the window record. Each later record must be a menu entry or a control with
 * exactly its number of fields. Any record that breaks these rules, or any number field that fails
 * to parse, makes the whole result empty rather than partial.
 */
#include "web/shown_window_record.hpp"

#include <charconv>
#include <string>
#include <vector>

namespace platewise::web {

namespace {

// Always yields at least one part: an empty text gives one empty part, and a trailing separator
// gives a trailing empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos;
         start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The whole field must be a base-10 int: "12px", an empty field or a value beyond int's range
// gives nothing.
std::optional<int> number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ShownWindow> parse_shown_window_records(std::string_view records) {
    std::vector<std::string_view> lines = split(records, record_separator);
    // Only the one empty record left by the final separator is dropped; an empty record in between
    // fails below as an unknown record.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    if (lines.empty())
        return std::nullopt;

    ShownWindow shown;
    const std::vector<std::string_view> window = split(lines.front(), field_separator);
    if (window.size() != 6 || window[0] != "window")
        return std::nullopt;
    const auto width = number(window[3]);
    const auto height = number(window[4]);
    if (!width || !height)
        return std::nullopt;
    shown.name = window[1];
    shown.title = window[2];
    shown.client_width = *width;
    shown.client_height = *height;
    shown.role = window[5];

    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> f = split(lines[i], field_separator);
        // Reading f[0] needs no size check, because split gives at least one field.
        if (f[0] == "menu" && f.size() == 4) {
            const auto level = number(f[1]);
            if (!level)
                return std::nullopt;
            shown.menu_bar.push_back({*level, std::string(f[2]), std::string(f[3])});
        } else if (f[0] == "control" && f.size() == 12) {
            const auto left = number(f[3]);
            const auto top = number(f[4]);
            const auto control_width = number(f[5]);
            const auto control_height = number(f[6]);
            const auto tab = number(f[8]);
            if (!left || !top || !control_width || !control_height || !tab)
                return std::nullopt;
            ShownControl control;
            control.kind = f[1];
            control.name = f[2];
            control.box = {*left, *top, *control_width, *control_height};
            control.caption = f[7];
            control.tab_position = *tab;
            control.role = f[9];
            control.accessible_name = f[10];
            control.accessible_description = f[11];
            shown.controls.push_back(std::move(control));
        } else {
            return std::nullopt;
        }
    }
    return shown;
}

} // namespace platewise::web
