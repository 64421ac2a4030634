#pragma once

// Telling screen readers what has just appeared in a control without moving the keyboard
// focus, as a live region does: the control's object answers the text as its value, the
// control is marked as a polite live region for UI Automation, EVENT_OBJECT_LIVEREGIONCHANGED
// is raised on it, and where Windows has UI Automation's notifications (10 1709 and later)
// the text itself is handed over in one.

#include "win32/windows_api.hpp"

#include <string_view>

namespace platewise::win32 {

// `control` is a control described to screen readers (accessible_object.hpp). Nothing a
// screen reader cannot be told ends the program: what is missing is left out.
void announce_in_live_region(HWND control, std::string_view utf8_text);

} // namespace platewise::win32
