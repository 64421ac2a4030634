#pragma once

// What a window of the program shows, read back through the Win32 API and Active
// Accessibility alone: each control's kind from its window class and styles, its box, its
// caption, its place in the real tab order, and what a screen reader is told of it.
// Shared by the renderer test and win32_shown_windows.

#include "screens/shown_window.hpp"
#include "screens/window_description.hpp"
#include "win32/windows_api.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platewise::win32::testing {

// A window's text and its window class, as the Win32 API gives them.
std::wstring text_of(HWND window);
std::wstring class_of(HWND window);

// How Windows shows a kind of control: the window class that GetClassNameW gives, and the
// styles that mark the kind.
struct ControlSignature {
    ControlKind kind;
    const wchar_t* window_class;
    DWORD style_mask;
    DWORD style;
    DWORD ex_style; // bits that must be set
};

const std::vector<ControlSignature>& control_signatures();

// Whether a window is made as a control of `kind`.
bool has_signature(HWND control, ControlKind kind);

// The kinds a window may be by its class and styles, in the order of the signatures.
std::vector<ControlKind> kinds_of(HWND control);

// What a screen reader is told of a window (its client object): by
// AccessibleObjectFromWindow, then accRole, accName, accDescription and accValue.
struct AccessibleReading {
    std::optional<long> role; // the ROLE_SYSTEM_ number; none when not a number
    std::string name;
    std::string description;
    std::string value;
};

// Throws std::runtime_error when no object can be had for the window.
AccessibleReading read_accessible(HWND window);

// The tab stops of a window in the order Tab moves through them, from the first.
std::vector<HWND> tab_order(HWND window);

// The window as the shown-window text has it; its controls in the order of `described`,
// found by their numbers. A kind that its class and styles do not show is written as
// "win32:" and its class; a role of no described role as "win32:" and its number.
ShownWindow read_shown_window(HWND window, const WindowDescription& described);

} // namespace platewise::win32::testing
