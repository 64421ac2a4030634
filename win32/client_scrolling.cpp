#include "win32/client_scrolling.hpp"

#include <algorithm>

namespace platewise::win32 {

namespace {

SIZE client_size(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

// The farthest the content can be scrolled along each bar in a client area of that size.
POINT farthest(SIZE content, SIZE client) {
    return {std::max(0L, content.cx - client.cx), std::max(0L, content.cy - client.cy)};
}

POINT clamped(POINT offset, SIZE content, SIZE client) {
    const POINT limit = farthest(content, client);
    return {std::clamp(offset.x, 0L, limit.x), std::clamp(offset.y, 0L, limit.y)};
}

// One bar for the content's length, a page of the client's: hidden when the page holds it all.
void set_bar(HWND window, int bar, LONG content, LONG client, LONG offset) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(0L, content - 1);
    info.nPage = static_cast<UINT>(std::max(0L, client));
    info.nPos = offset;
    SetScrollInfo(window, bar, &info, TRUE);
}

} // namespace

bool ClientScrolling::fit(HWND window, SIZE bar_thickness) {
    // Showing or hiding a bar changes the client area and sends WM_SIZE again, which finds
    // the bars as planned here.
    if (fitting_)
        return false;
    fitting_ = true;
    const POINT before = offset_;
    // The room there is with no bar, and the bars that the content needs in it: one bar
    // takes room from the other's direction.
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    SIZE room = client_size(window);
    if (style & WS_VSCROLL)
        room.cx += bar_thickness.cx;
    if (style & WS_HSCROLL)
        room.cy += bar_thickness.cy;
    bool across = content_.cx > room.cx;
    bool down = content_.cy > room.cy;
    if (across && !down)
        down = content_.cy > room.cy - bar_thickness.cy;
    if (down && !across)
        across = content_.cx > room.cx - bar_thickness.cx;
    const SIZE page{room.cx - (down ? bar_thickness.cx : 0),
                    room.cy - (across ? bar_thickness.cy : 0)};
    offset_ = clamped(offset_, content_, page);
    set_bar(window, SB_HORZ, content_.cx, across ? page.cx : content_.cx, offset_.x);
    set_bar(window, SB_VERT, content_.cy, down ? page.cy : content_.cy, offset_.y);
    offset_ = clamped(offset_, content_, client_size(window));
    fitting_ = false;
    return offset_.x != before.x || offset_.y != before.y;
}

bool ClientScrolling::move_to(HWND window, POINT offset) {
    offset = clamped(offset, content_, client_size(window));
    if (offset.x == offset_.x && offset.y == offset_.y)
        return false;
    offset_ = offset;
    SetScrollPos(window, SB_HORZ, offset_.x, TRUE);
    SetScrollPos(window, SB_VERT, offset_.y, TRUE);
    return true;
}

bool ClientScrolling::scroll(HWND window, int bar, WORD request, int line) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window, bar, &info);
    LONG position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= line;
        break;
    case SB_LINEDOWN:
        position += line;
        break;
    case SB_PAGEUP:
        position -= static_cast<LONG>(info.nPage);
        break;
    case SB_PAGEDOWN:
        position += static_cast<LONG>(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = 0;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return false;
    }
    POINT offset = offset_;
    (bar == SB_HORZ ? offset.x : offset.y) = position;
    return move_to(window, offset);
}

bool ClientScrolling::scroll_by(HWND window, int bar, int pixels) {
    POINT offset = offset_;
    (bar == SB_HORZ ? offset.x : offset.y) += pixels;
    return move_to(window, offset);
}

bool ClientScrolling::bring_into_view(HWND window, const RECT& box) {
    const SIZE client = client_size(window);
    const auto along = [](LONG from, LONG to, LONG offset, LONG page) {
        if (to > offset + page)
            offset = to - page;
        if (from < offset)
            offset = from;
        return offset;
    };
    return move_to(window, {along(box.left, box.right, offset_.x, client.cx),
                            along(box.top, box.bottom, offset_.y, client.cy)});
}

} // namespace platewise::win32
