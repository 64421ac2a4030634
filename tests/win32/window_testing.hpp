#pragma once

// What the window tests share: the windows' controls found by their names, their places,
// texts and fonts read back through the Win32 API, and the message queue emptied.

#include "screens/program_descriptions.hpp"
#include "screens/window_style.hpp"
#include "win32/control_ids.hpp"
#include "win32/form.hpp"
#include "win32/text_conversion.hpp"
#include "win32/windows_api.hpp"
#include "window_reading.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace platewise::win32::testing {

// The window classes of the program's three windows.
inline const std::wstring main_window_class = window_class_name(main_window_description);
inline const std::wstring about_window_class = window_class_name(about_window_description);
inline const std::wstring data_plate_window_class =
    window_class_name(data_plate_window_description);

// Handles every message waiting for this thread's windows. Returns true when a WM_QUIT was
// among them, with its exit code in `exit_code`.
bool handle_pending_messages(int* exit_code = nullptr);

// The child control of a window by its name in the tables ("Label25").
HWND control_of(HWND window, std::string_view name);

// A window's box in pixels from the top-left corner of another window's client area, or
// of the screen when `parent` is null.
RECT box_in(HWND window, HWND parent);

// The client area's box on the screen.
RECT client_on_screen(HWND window);

// The font a control draws with (WM_GETFONT).
LOGFONTW font_of(HWND control);

// The top-level windows of a window class that are open, visible or not.
std::vector<HWND> windows_of_class(const std::wstring& window_class);

// The pixels of a length in twips, as the tables lay out the windows at 96 dpi.
constexpr int pixels(int twips) {
    return twips / 15;
}

RECT pixel_box(int left, int top, int width, int height);

// The design font as a LOGFONT says it: face, height at 96 dpi and weight.
void expect_font(const LOGFONTW& font, const DesignFont& design);

} // namespace platewise::win32::testing

// RECT is in the global namespace; its printer and comparison must be found there.
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline void PrintTo(const RECT& box, std::ostream* out) {
    *out << "(" << box.left << ", " << box.top << ") to (" << box.right << ", " << box.bottom
         << ")";
}
