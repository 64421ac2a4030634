#pragma once

// How each kind of control of the window descriptions is made on Windows: its window
// class, its styles, and what it needs once made (its photograph, no length limit, the
// keys and focus mark of a link). One row per kind; a control's own description adds
// WS_TABSTOP when it is a tab stop and the single-line style when its caption does not
// wrap.

#include "screens/window_description.hpp"
#include "win32/windows_api.hpp"

namespace platewise::win32 {

struct ControlClass {
    ControlKind kind;
    const wchar_t* window_class;
    DWORD style;       // besides WS_CHILD | WS_VISIBLE
    DWORD single_line; // added for a caption that does not wrap
    DWORD ex_style;
    void (*register_class)(); // null for the system's own classes
    void (*finish)(HWND window, const ControlDescription& control); // null for nothing more
};

// The row of a kind; throws std::invalid_argument for a kind of no row.
const ControlClass& control_class(ControlKind kind);

// The whole style of a control: its kind's, WS_CHILD | WS_VISIBLE, WS_TABSTOP for a tab
// stop and the single-line style where the caption does not wrap.
DWORD control_style(const ControlDescription& control);

// The number of the edit control's length limit that means none: the most it takes.
inline constexpr LPARAM no_length_limit = 0x7FFFFFFE;

} // namespace platewise::win32
