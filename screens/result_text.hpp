#pragma once

// A frame's result as plain text: what Ctrl+C and a frame's "Copy" put on the clipboard,
// and what screen readers are told after a lookup. It is headed by the code that was looked
// up, then has one line per row, top to bottom, as the description lines show them:
//
//     VIN JN1RZ24S0LX000001
//     Manufacturer : Nissan Passenger Vehicle
//     ...
//
// Each line ends with "\n".

#include "screens/main_window_controls.hpp"

#include <string>

namespace platewise {

std::string result_text(const MainWindowControls& window, ResultFrame frame);

} // namespace platewise
