#pragma once

// Screen readers ask a window what it is with WM_GETOBJECT. The program's windows and
// controls answer with an object of their own: the role, name and description that their
// description gives, a code cell's piece as its value, and everything else (place, state,
// focus, parent) as Windows' standard object for that window says.
//
// Active Accessibility (oleacc.dll) and COM are loaded on the first question, so that a
// run that no screen reader looks at never loads them.

#include "screens/window_description.hpp"
#include "win32/windows_api.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platewise::win32 {

// IID_IAccessible, spelt out: MinGW's oleacc import library gives a symbol of that name that
// is no GUID, and linking the wrong one makes every request for the interface fail.
inline constexpr GUID accessible_interface{
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// What a screen reader is told of one window.
struct AccessibleFacts {
    AccessibleRole role = AccessibleRole::static_text;
    std::string_view name; // empty: the window's own text, read when asked
    std::string_view description;
    bool text_is_value = false; // the window's text is its value, as a code cell's piece
    // The child windows in the order a screen reader walks them; empty: Windows' own order
    // (the z-order).
    std::span<const HWND> children{};
};

AccessibleFacts accessible_facts(const ControlDescription& control);
AccessibleFacts accessible_facts(const WindowDescription& window);

// The answer to WM_GETOBJECT: for the client object (OBJID_CLIENT), the LRESULT of an
// object told `facts`; nothing for any other object, or when the object cannot be made, so
// that the window answers as it would by itself.
std::optional<LRESULT> answer_accessible_object(HWND window, WPARAM wparam, LPARAM lparam,
                                                const AccessibleFacts& facts) noexcept;

// Has a control answer WM_GETOBJECT as its description says, for as long as it lives: its
// window procedure is replaced by one that answers that message and hands every other to
// the one it had. `control` outlives the window (the descriptions are constants).
void describe_to_screen_readers(HWND window, const ControlDescription& control);

// A described control's neighbours in its window's reading order (null at either end): its
// window object's next and previous (accNavigate), in place of the z-order's.
void set_reading_neighbours(HWND window, HWND previous, HWND next);

// Whether a screen reader has asked any window of the program for its object yet (and so
// loaded Active Accessibility and COM).
bool asked_by_screen_reader();

// What a described control has last announced (a frame's result after a lookup): its
// object's value from then on, until the control is destroyed. Nothing for a control that
// is not described.
void set_announced_text(HWND window, std::wstring text);

} // namespace platewise::win32
