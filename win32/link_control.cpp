#include "win32/link_control.hpp"

#include "win32/system_error.hpp"

#include <commctrl.h>

#include <memory>

namespace platewise::win32 {

namespace {

constexpr UINT_PTR link_subclass = 2;

struct LinkState {
    bool draws_focus_mark;
    // Whether the window hides focus marks, as the last WM_UPDATEUISTATE said, or as the
    // window said when the link was made.
    bool hide_focus;
};

bool is_press_key(WPARAM key) {
    return key == VK_RETURN || key == VK_SPACE;
}

void follow_ui_state(LinkState& state, WPARAM change) {
    if (!(HIWORD(change) & UISF_HIDEFOCUS))
        return;
    if (LOWORD(change) == UIS_SET)
        state.hide_focus = true;
    else if (LOWORD(change) == UIS_CLEAR)
        state.hide_focus = false;
}

// The static control paints itself into the paint's DC; the focus mark goes on top.
void paint(HWND link, const LinkState& state) {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(link, &paint);
    DefSubclassProc(link, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    if (state.draws_focus_mark && GetFocus() == link && !state.hide_focus) {
        RECT box{};
        GetClientRect(link, &box);
        DrawFocusRect(dc, &box);
    }
    EndPaint(link, &paint);
}

LRESULT CALLBACK link_procedure(HWND link, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                DWORD_PTR data) {
    auto& state = *reinterpret_cast<LinkState*>(data);
    switch (message) {
    case WM_GETDLGCODE: {
        // Enter and Space go to the link itself rather than to the window's dialog keys.
        const auto* key = reinterpret_cast<const MSG*>(lparam);
        const LRESULT code = DefSubclassProc(link, message, wparam, lparam);
        if (key && (key->message == WM_KEYDOWN || key->message == WM_CHAR) &&
            is_press_key(key->wParam))
            return code | DLGC_WANTMESSAGE;
        return code;
    }
    case WM_KEYDOWN:
        // Held down, a key presses once: the repeats carry the key's previous state.
        if (is_press_key(wparam)) {
            if (!(lparam & (1L << 30)))
                SendMessageW(GetParent(link), WM_COMMAND,
                             MAKEWPARAM(GetDlgCtrlID(link), STN_CLICKED),
                             reinterpret_cast<LPARAM>(link));
            return 0;
        }
        break;
    case WM_CHAR:
        if (is_press_key(wparam))
            return 0;
        break;
    case WM_PAINT:
        paint(link, state);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(link, nullptr, FALSE);
        break;
    case WM_UPDATEUISTATE: {
        const LRESULT result = DefSubclassProc(link, message, wparam, lparam);
        follow_ui_state(state, wparam);
        InvalidateRect(link, nullptr, FALSE);
        return result;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(link, link_procedure, link_subclass);
        delete &state;
        break;
    default:
        break;
    }
    return DefSubclassProc(link, message, wparam, lparam);
}

} // namespace

void make_link(HWND control, bool draws_focus_mark) {
    auto state = std::make_unique<LinkState>(LinkState{
        draws_focus_mark, (SendMessageW(control, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0});
    checked(SetWindowSubclass(control, link_procedure, link_subclass,
                              reinterpret_cast<DWORD_PTR>(state.get())),
            "SetWindowSubclass");
    state.release();
}

} // namespace platewise::win32
