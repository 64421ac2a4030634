#pragma once

// A window whose client area may be made smaller than its content: where it does not fit,
// standard scroll bars appear (WS_HSCROLL, WS_VSCROLL) and move the content; where it fits,
// they are hidden and the content lies at its place, as if nothing scrolled.

#include "win32/windows_api.hpp"

namespace platewise::win32 {

class ClientScrolling {
public:
    // `content` is the content's size in pixels. Each call that returns true has moved the
    // content: the window places its controls again at `offset()`.
    void set_content(SIZE content) { content_ = content; }

    // After the client area's size has changed: the bars set for it (each `bar_thickness`
    // thick: a vertical bar's width, a horizontal bar's height), the content moved back where
    // it now fits.
    bool fit(HWND window, SIZE bar_thickness);

    // A WM_HSCROLL (SB_HORZ) or WM_VSCROLL (SB_VERT) request; `line` is a line's pixels.
    bool scroll(HWND window, int bar, WORD request, int line);

    // Scrolls as little as brings the box (in content pixels) into the client area, its
    // top-left corner first when it is larger.
    bool bring_into_view(HWND window, const RECT& box);

    // Scrolls by a number of pixels along a bar (a turn of the mouse wheel).
    bool scroll_by(HWND window, int bar, int pixels);

    // How far the content is scrolled: the client area's corner in content pixels.
    POINT offset() const { return offset_; }

private:
    bool move_to(HWND window, POINT offset);

    SIZE content_{0, 0};
    POINT offset_{0, 0};
    bool fitting_ = false;
};

} // namespace platewise::win32
