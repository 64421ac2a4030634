// The main window made smaller than its client area (tiled beside another window, or on a
// small screen): scroll bars appear, Tab brings every control into view, and the bars move
// the controls; back at its size or larger, no bars and every pixel as it was.

#include "program_fixture.hpp"
#include "win32/message_loop.hpp"

#include <string>
#include <vector>

namespace platewise::win32::testing {
namespace {

// The client area's size at 96 dpi: 13020 x 5685 twips.
constexpr SIZE design_client{868, 379};

// Turns a wanted client size into a window size, using AdjustWindowRectEx with the window's
// current styles and whether it has a menu. It then resizes without moving or activating the
// window, and handles pending messages so the resize is done before the caller looks. The computed
// frame leaves no room for scroll bars; with_room_for_bars adds that.
void set_client_size(HWND window, SIZE client) {
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                       GetMenu(window) != nullptr,
                       static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    handle_pending_messages();
}

// True if any bit of `bit` is set in the window style; WS_HSCROLL and WS_VSCROLL show whether each
// bar is there.
bool has_style(HWND window, DWORD bit) {
    return (static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)) & bit) != 0;
}

// True only when the control's whole box, in client coordinates, lies within the client rectangle;
// a control partly scrolled off fails.
bool inside_client_area(HWND control, HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    const RECT box = box_in(control, window);
    return box.left >= 0 && box.top >= 0 && box.right <= client.right &&
           box.bottom <= client.bottom;
}

// The client area's pixels, as the window paints them now.
std::vector<COLORREF> client_pixels(HWND window) {
    // Invalidates and erases the window and all its children and repaints them at once. GdiFlush
    // then makes sure GetPixel reads finished drawing.
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    handle_pending_messages();
    GdiFlush();
    RECT client{};
    GetClientRect(window, &client);
    const HDC dc = GetDC(window);
    std::vector<COLORREF> pixels;
    // Every third row and every column keeps GetPixel calls down: an 868 x 379 client reads 127
    // rows, which is 110236 pixels.
    for (int y = 0; y < client.bottom; y += 3) {
        for (int x = 0; x < client.right; ++x)
            pixels.push_back(GetPixel(dc, x, y));
    }
    ReleaseDC(window, dc);
    return pixels;
}

// Sends a Tab key-down and then a key-up, first offering each to handle_window_keys; only when
// that returns false does the key go through translate and dispatch. The key-up's lParam sets bits
// 30 and 31 with a repeat count of 1, as Windows reports a release.
void press_tab(HWND focus) {
    for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) {
        MSG key{focus, message, VK_TAB, message == WM_KEYDOWN ? 1 : LPARAM{0xC0000001}, 0, {}};
        if (!handle_window_keys(key)) {
            TranslateMessage(&key);
            DispatchMessageW(&key);
        }
        handle_pending_messages();
    }
}

// name becomes the test name, client is the client area left beside the bars, and the two flags
// say which bars the window must show.
struct SmallerCase {
    const char* name;
    SIZE client;
    bool horizontal_bar;
    bool vertical_bar;
};

// The case's client area, and the room its bars take: a window tiled at that size.
SIZE with_room_for_bars(const SmallerCase& smaller) {
    SIZE size = smaller.client;
    // For half_the_height, only a vertical bar: the width grows by the bar's width, so the client
    // beside it keeps the full 868 and no horizontal bar is needed.
    if (smaller.vertical_bar)
        size.cx += GetSystemMetrics(SM_CXVSCROLL);
    if (smaller.horizontal_bar)
        size.cy += GetSystemMetrics(SM_CYHSCROLL);
    return size;
}

class ScrollingTest : public ProgramFixture, public ::testing::WithParamInterface<SmallerCase> {};

TEST_P(ScrollingTest, tab_brings_every_control_into_view) {
    const SmallerCase& smaller = GetParam();
    set_client_size(main_window(), with_room_for_bars(smaller));
    // The bars are checked first, because the focus checks below only mean something with the
    // expected bars present.
    EXPECT_EQ(has_style(main_window(), WS_HSCROLL), smaller.horizontal_bar);
    EXPECT_EQ(has_style(main_window(), WS_VSCROLL), smaller.vertical_bar);

    // Round the tab order twice, from the VIN box to "Get Model Info" and back.
    HWND focus = control("Text1");
    SetFocus(focus);
    handle_pending_messages();
    // Eight presses make two rounds, so the window has four tab stops. Each stop is checked as
    // focus arrives, before the next press, and after the eighth press focus is back on Text1.
    for (int step = 0; step < 8; ++step) {
        EXPECT_TRUE(inside_client_area(focus, main_window()))
            << "step " << step << ": control " << GetDlgCtrlID(focus);
        press_tab(focus);
        // Read back from GetFocus, since the key moves focus wherever the program sends it.
        focus = GetFocus();
    }
    EXPECT_EQ(GetFocus(), control("Text1"));
    // Reached and pressed: the model lookup runs.
    SetWindowTextW(control("Text2"), L"KRLGZ32JASU");
    const HWND model_button = control("Command1");
    // Focusing the button must bring it into view. Clicking it then runs the lookup, and Label22
    // is expected to show "K", the first character typed.
    SetFocus(model_button);
    handle_pending_messages();
    EXPECT_TRUE(inside_client_area(model_button, main_window()));
    SendMessageW(model_button, BM_CLICK, 0, 0);
    handle_pending_messages();
    EXPECT_EQ(text_of(control("Label22")), L"K");
}

// Scrolling both bars to the end moves Label41 left only when there is a horizontal bar, and up
// only when there is a vertical one. Without a bar, the message must leave the control where it
// was.
TEST_P(ScrollingTest, the_bars_move_the_controls_to_the_far_corner_and_back) {
    const SmallerCase& smaller = GetParam();
    set_client_size(main_window(), with_room_for_bars(smaller));
    const RECT at_start = box_in(control("Label41"), main_window());
    for (const UINT message : {WM_HSCROLL, WM_VSCROLL})
        SendMessageW(main_window(), message, MAKEWPARAM(SB_BOTTOM, 0), 0);
    handle_pending_messages();
    const RECT scrolled = box_in(control("Label41"), main_window());
    EXPECT_EQ(scrolled.left < at_start.left, smaller.horizontal_bar);
    EXPECT_EQ(scrolled.top < at_start.top, smaller.vertical_bar);
    // The model frame's far corner, at the content's, is then in view.
    RECT client{};
    GetClientRect(main_window(), &client);
    const RECT frame = box_in(control("Frame2"), main_window());
    // At the end of both ranges, Frame2's right and bottom edges fit within the client area.
    EXPECT_LE(frame.right, client.right);
    EXPECT_LE(frame.bottom, client.bottom);
    EXPECT_TRUE(inside_client_area(control("Label41"), main_window()));

    for (const UINT message : {WM_HSCROLL, WM_VSCROLL})
        SendMessageW(main_window(), message, MAKEWPARAM(SB_TOP, 0), 0);
    handle_pending_messages();
    // Scrolling back to the top must give the exact starting box, with no drift of even one pixel.
    EXPECT_EQ(box_in(control("Label41"), main_window()), at_start);
}

// The third function names each test after its case; small_screen, at 400 x 200, needs both bars.
INSTANTIATE_TEST_SUITE_P(Sizes, ScrollingTest,
                         ::testing::Values(SmallerCase{"half_the_width", {434, 379}, true, false},
                                           SmallerCase{"half_the_height", {868, 190}, false, true},
                                           SmallerCase{"small_screen", {400, 200}, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class SmallerWindowTest : public ProgramFixture {};

TEST_F(SmallerWindowTest, the_mouse_wheel_scrolls_down_and_up_again) {
    set_client_size(main_window(), {400, 200});
    const RECT at_start = box_in(control("Label41"), main_window());
    // Turned over the labels, which let the mouse through to the window.
    SendMessageW(main_window(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    handle_pending_messages();
    const RECT turned = box_in(control("Label41"), main_window());
    EXPECT_LT(turned.top, at_start.top);
    EXPECT_EQ(turned.left, at_start.left);
    SendMessageW(main_window(), WM_MOUSEWHEEL, MAKEWPARAM(0, 4 * WHEEL_DELTA), 0);
    handle_pending_messages();
    EXPECT_EQ(box_in(control("Label41"), main_window()), at_start);
}

TEST_F(SmallerWindowTest, restored_from_minimized_it_keeps_its_bars_and_the_focus_in_view) {
    set_client_size(main_window(), {400, 200});
    SetFocus(control("Command1"));
    handle_pending_messages();
    // Minimized and restored, the window must still have both bars, and the focused Command1 must
    // be in view.
    ShowWindow(main_window(), SW_MINIMIZE);
    handle_pending_messages();
    ShowWindow(main_window(), SW_RESTORE);
    handle_pending_messages();
    EXPECT_TRUE(has_style(main_window(), WS_HSCROLL));
    EXPECT_TRUE(has_style(main_window(), WS_VSCROLL));
    ASSERT_NE(GetFocus(), nullptr);
    EXPECT_TRUE(inside_client_area(GetFocus(), main_window()));
}

class FullSizeTest : public ProgramFixture {};

TEST_F(FullSizeTest, at_its_size_or_larger_no_bars_and_the_same_pixels) {
    // Read at the opening size, before any resize or scrolling, as the baseline for the
    // comparisons below.
    const std::vector<COLORREF> opened = client_pixels(main_window());
    const RECT box_opened = box_in(control("Label41"), main_window());

    // Scrolled in a smaller window, then at its size again.
    set_client_size(main_window(), {400, 200});
    // Scrolled to the far corner while small. Growing back to the design size must then remove
    // both bars and put the controls and every sampled pixel back as they were.
    for (const UINT message : {WM_HSCROLL, WM_VSCROLL})
        SendMessageW(main_window(), message, MAKEWPARAM(SB_BOTTOM, 0), 0);
    set_client_size(main_window(), design_client);
    EXPECT_FALSE(has_style(main_window(), WS_HSCROLL));
    EXPECT_FALSE(has_style(main_window(), WS_VSCROLL));
    EXPECT_EQ(box_in(control("Label41"), main_window()), box_opened);
    EXPECT_EQ(client_pixels(main_window()), opened);

    // Larger than the design size: still no bars, and the extra room does not shift Label41.
    set_client_size(main_window(), {design_client.cx + 200, design_client.cy + 100});
    EXPECT_FALSE(has_style(main_window(), WS_HSCROLL));
    EXPECT_FALSE(has_style(main_window(), WS_VSCROLL));
    EXPECT_EQ(box_in(control("Label41"), main_window()), box_opened);
}

} // namespace
} // namespace platewise::win32::testing
