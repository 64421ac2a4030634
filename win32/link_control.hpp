#pragma once

// A link on Windows: a static control that tells its window of a click (SS_NOTIFY sends
// STN_CLICKED) and, as a tab stop, takes the keyboard focus by Tab. While it has the focus
// it draws the focus mark, when its description asks for one, unless its window hides focus
// marks (UISF_HIDEFOCUS, which Windows keeps set until the keyboard is used in the window,
// unless the desktop always shows them); Enter and Space each press it as a click does,
// once per press.

#include "win32/windows_api.hpp"

namespace platewise::win32 {

// Gives a static control the keys of a link, and its focus mark unless it draws none.
void make_link(HWND control, bool draws_focus_mark);

} // namespace platewise::win32
