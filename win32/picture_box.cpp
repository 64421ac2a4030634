/*
 * Implements the picture box window class. The bitmap handle lives in the window's GWLP_USERDATA,
 * where STM_SETIMAGE stores it and STM_GETIMAGE reads it. Each paint fills the client area with
 * the button-face colour, then draws the bitmap at its own size at 96 dpi or stretched to the
 * client area at any other DPI.
 */
#include "win32/picture_box.hpp"

#include "win32/dpi_functions.hpp"
#include "win32/window_class.hpp"

namespace platewise::win32 {

namespace {

HBITMAP picture_of(HWND box) {
    return reinterpret_cast<HBITMAP>(GetWindowLongPtrW(box, GWLP_USERDATA));
}

void paint(HWND box) {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(box, &paint);
    RECT client{};
    GetClientRect(box, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    if (const HBITMAP picture = picture_of(box)) {
        BITMAP size{};
        // GetObjectW gives the bitmap's pixel width and height, which both blits need.
        GetObjectW(picture, sizeof size, &size);
        const HDC source = CreateCompatibleDC(dc);
        const HGDIOBJ previous = SelectObject(source, picture);
        // At 96 dpi the box is the picture plus its border; at any other DPI the box is
        // laid out from its twips, and the picture fills it.
        if (dpi_functions().window_dpi(box) == USER_DEFAULT_SCREEN_DPI) {
            BitBlt(dc, 0, 0, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
        } else {
            SetStretchBltMode(dc, HALFTONE);
            // HALFTONE stretching calls for the brush origin to be reset after the mode is set.
            SetBrushOrgEx(dc, 0, 0, nullptr);
            StretchBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, size.bmWidth,
                       size.bmHeight, SRCCOPY);
        }
        SelectObject(source, previous);
        DeleteDC(source);
    }
    EndPaint(box, &paint);
}

LRESULT CALLBACK picture_box_procedure(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case STM_SETIMAGE: {
        if (wparam != IMAGE_BITMAP)
            return 0;
        const HBITMAP previous = picture_of(box);
        // The previous picture is not deleted here; it is returned, and the sender then owns it,
        // as with a static control.
        SetWindowLongPtrW(box, GWLP_USERDATA, lparam);
        InvalidateRect(box, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETIMAGE:
        return wparam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(picture_of(box)) : 0;
    case WM_PAINT:
        paint(box);
        return 0;
    case WM_ERASEBKGND:
        // Nonzero tells the system the background is handled; paint fills the whole client area
        // itself, so there is no separate erase.
        return 1;
    case WM_LBUTTONDOWN:
        SetFocus(box);
        return 0;
    case WM_NCDESTROY:
        // On destruction the box deletes whatever picture it still holds, so a picture handed over
        // by STM_SETIMAGE must not be deleted by the sender.
        if (const HBITMAP picture = picture_of(box))
            DeleteObject(picture);
        SetWindowLongPtrW(box, GWLP_USERDATA, 0);
        break;
    default:
        break;
    }
    return DefWindowProcW(box, message, wparam, lparam);
}

} // namespace

void register_picture_box_class() {
    register_window_class(picture_box_class, picture_box_procedure);
}

} // namespace platewise::win32
