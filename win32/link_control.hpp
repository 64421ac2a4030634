#pragma once

// A link on Windows: a static control that tells its window of a click (SS_NOTIFY sends
// STN_CLICKED) and, as a tab stop, takes the keyboard focus by Tab. While it has the focus
// it draws the focus mark unless its window hides focus marks (UISF_HIDEFOCUS, which
// Windows keeps set until the keyboard is used in the window, unless the desktop always
// shows them), and Enter and Space each press it as a click does, once per press.

#include "win32/windows_api.hpp"

namespace platewise::win32 {

// Gives a static control the focus mark and the keys of a link.
void make_link(HWND control);

} // namespace platewise::win32
