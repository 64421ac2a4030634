/*
 * Helpers for the window tests: they empty this thread's message queue, find controls by name,
 * read back boxes, fonts and top-level windows through Win32, and check a LOGFONTW against a
 * design font. Each call stands alone and they share no state. handle_pending_messages and
 * windows_of_class work only on the calling thread's queue and windows.
 */
#include "window_testing.hpp"

#include <cmath>

namespace platewise::win32::testing {

bool handle_pending_messages(int* exit_code) {
    bool quit = false;
    MSG message{};
    // A null window handle takes messages for every window of this thread as well as thread
    // messages, so a posted WM_QUIT is seen too.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quit = true;
            if (exit_code)
                *exit_code = static_cast<int>(message.wParam);
            // A WM_QUIT does not end the loop: the rest of the queue is still handled, and if
            // several WM_QUITs come, the last one's code is kept.
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return quit;
}

HWND control_of(HWND window, std::string_view name) {
    return GetDlgItem(window, control_id(name));
}

RECT box_in(HWND window, HWND parent) {
    RECT box{};
    GetWindowRect(window, &box);
    // The RECT is mapped as its two corner POINTs. With a null parent, points go from screen to
    // screen and stay unchanged.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&box), 2);
    return box;
}

RECT client_on_screen(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    // GetClientRect always starts at (0, 0), so mapping it to the screen gives where the client
    // area really is.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

LOGFONTW font_of(HWND control) {
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    GetObjectW(handle, sizeof font, &font);
    return font;
}

std::vector<HWND> windows_of_class(const std::wstring& window_class) {
    struct Search {
        std::wstring window_class;
        std::vector<HWND> found;
    } search{window_class, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            // EnumThreadWindows lists only top-level windows, so child controls are never matched.
            if (class_of(window) == search->window_class)
                search->found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

RECT pixel_box(int left, int top, int width, int height) {
    // Each part is truncated on its own, so right is pixels(left) + pixels(width), not pixels(left
    // + width). For example, left 10 and width 10 twips give 0 + 0 = 0, where pixels(20) would be
    // 1.
    return {pixels(left), pixels(top), pixels(left) + pixels(width), pixels(top) + pixels(height)};
}

void expect_font(const LOGFONTW& font, const DesignFont& design) {
    EXPECT_EQ(std::wstring(font.lfFaceName), to_wide(design.face));
    // Points at 96 dpi: 8.25 pt is 11 pixels, 9.75 pt 13, 18 pt 24.
    EXPECT_EQ(font.lfHeight, -static_cast<LONG>(std::lround(design.points * 96 / 72)));
    EXPECT_EQ(font.lfWeight, design.bold ? FW_BOLD : FW_NORMAL);
    EXPECT_FALSE(font.lfItalic);
    EXPECT_FALSE(font.lfUnderline);
}

} // namespace platewise::win32::testing
