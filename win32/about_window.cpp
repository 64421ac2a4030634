/*
 * Builds the About window from the layout's constants and makes one of its static labels behave as
 * a link. build creates the window, then adds one left-aligned static control per layout entry,
 * giving SS_NOTIFY only to the link label. handle_message shows the link pointer while the mouse
 * is over that label and opens the web address when it is clicked. Every other message goes to
 * default_handling.
 */
#include "win32/about_window.hpp"

#include "screens/about_window_layout.hpp"
#include "win32/program_resource.hpp"
#include "win32/text_conversion.hpp"
#include "win32/web_address.hpp"

#include <string_view>

namespace platewise::win32 {

namespace layout = about_window_layout;

AboutWindow::AboutWindow()
    : Form({about_window_class, layout::title, layout::frame, layout::icon,
            layout::client_left_on_screen, layout::client_top_on_screen, layout::client_width,
            layout::client_height}) {}

void AboutWindow::build() {
    create_window();
    for (const layout::Label& label : layout::labels) {
        // The link tells its parent of a click (STN_CLICKED) and asks it for the pointer.
        const DWORD notify = std::string_view(label.name) == layout::link_label ? SS_NOTIFY : 0;
        add_control(L"STATIC", label.name, label.caption,
                    SS_LEFT | SS_LEFTNOWORDWRAP | SS_NOPREFIX | notify, 0,
                    {label.left, label.top, label.width, label.height}, layout::font);
    }
}

LRESULT AboutWindow::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_SETCURSOR:
        // For WM_SETCURSOR, wparam is the window under the mouse; returning TRUE keeps the default
        // handling from putting back the arrow.
        if (reinterpret_cast<HWND>(wparam) == control(layout::link_label)) {
            // The pointer is loaded at the system cursor width for this window's DPI.
            SetCursor(load_icon(layout::link_pointer, GetSystemMetricsForDpi(SM_CXCURSOR, dpi())));
            return TRUE;
        }
        break;
    case WM_COMMAND:
        if (HIWORD(wparam) == STN_CLICKED &&
            reinterpret_cast<HWND>(lparam) == control(layout::link_label)) {
            // The click opens the address constant, whatever the label shows.
            open_web_address(to_wide(website));
            return 0;
        }
        break;
    default:
        break;
    }
    return default_handling(message, wparam, lparam);
}

} // namespace platewise::win32
