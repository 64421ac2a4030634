#pragma once

// What the page shows of a window, as its tests read it back from the browser, handed to the
// module in one string so that the shown-window text is formatted by the one C++ formatter
// (screens/shown_window.hpp) rather than a copy of it in JavaScript.
//
// The string is a list of records, each ended by U+001E (record separator); the fields of a
// record are separated by U+001F (unit separator):
//   window  name title client_width client_height role
//   menu    level name caption
//   control kind name left top width height caption tab_position role name description
// The first record is the window; menu entries and controls follow in the order shown.

#include "screens/shown_window.hpp"

#include <optional>
#include <string_view>

namespace platewise::web {

inline constexpr char record_separator = '\x1e';
inline constexpr char field_separator = '\x1f';

// The window the records describe, or nothing when they are malformed.
std::optional<ShownWindow> parse_shown_window_records(std::string_view records);

} // namespace platewise::web
