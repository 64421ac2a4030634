// The main window as it opens: the window, every control, the focus, and what the keyboard
// does.

#include "program_fixture.hpp"
#include "screens/result_rows.hpp"

#include <algorithm>

namespace platewise::win32::testing {
namespace {

class MainWindowTest : public ProgramFixture {};

TEST_F(MainWindowTest, opens_as_a_standard_window_with_its_client_area_in_place) {
    EXPECT_EQ(text_of(main_window()), L"Platewise (For 1990-1996 Cars)");
    EXPECT_EQ(class_of(main_window()), main_window_class);
    // Checked first because every pixel figure below divides twips by 15, which holds only at 96
    // dpi.
    EXPECT_EQ(GetDpiForWindow(main_window()), 96u);
    // 13020 x 5685 twips at Left 1260, Top 2610: 868 x 379 pixels at (84, 174).
    EXPECT_EQ(client_on_screen(main_window()), (RECT{84, 174, 84 + 868, 174 + 379}));

    const auto style = static_cast<DWORD>(GetWindowLongPtrW(main_window(), GWL_STYLE));
    // Each bit is checked on its own, so a failure names the missing one in hex rather than
    // printing a whole style word.
    for (const DWORD bit : {WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX})
        EXPECT_EQ(style & bit, bit) << std::hex << bit;
    // An unowned window of its own: a taskbar button.
    EXPECT_EQ(GetWindow(main_window(), GW_OWNER), nullptr);
    const auto ex_style = static_cast<DWORD>(GetWindowLongPtrW(main_window(), GWL_EXSTYLE));
    EXPECT_EQ(ex_style & WS_EX_TOOLWINDOW, 0u);
    EXPECT_NE(GetMenu(main_window()), nullptr);
}

TEST_F(MainWindowTest, has_the_japan_flag_icon_in_both_sizes) {
    // Icons are measured by their mask bitmap, which GetIconInfo returns for colour and monochrome
    // icons alike; its width is the icon's width.
    for (const auto& [which, size] : {std::pair{ICON_BIG, 32}, std::pair{ICON_SMALL, 16}}) {
        const auto icon =
            reinterpret_cast<HICON>(SendMessageW(main_window(), WM_GETICON, which, 0));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP mask{};
        GetObjectW(info.hbmMask, sizeof mask, &mask);
        EXPECT_EQ(mask.bmWidth, size);
        // GetIconInfo makes new bitmaps that the caller must delete; the icon itself stays the
        // window's.
        DeleteObject(info.hbmMask);
        DeleteObject(info.hbmColor);
    }
}

TEST_F(MainWindowTest, frames_are_group_boxes_and_labels_show_ampersands_as_typed) {
    for (const char* frame : {"Frame1", "Frame2"}) {
        const auto style = GetWindowLongPtrW(control(frame), GWL_STYLE);
        // A frame is a button window; BS_TYPEMASK picks out the type bits, so other style bits
        // cannot spoil the comparison.
        EXPECT_EQ(style & BS_TYPEMASK, BS_GROUPBOX) << frame;
    }
    for (const ResultRow& row : vin_rows) {
        const auto style = GetWindowLongPtrW(control(row.code_cell.name), GWL_STYLE);
        // Without SS_NOPREFIX, a static control hides an ampersand and underlines the character
        // after it.
        EXPECT_EQ(style & SS_NOPREFIX, SS_NOPREFIX) << row.code_cell.name;
    }
}

TEST_F(MainWindowTest, text_boxes_scroll_and_take_any_length) {
    for (const char* box : {"Text1", "Text2"}) {
        const auto style = GetWindowLongPtrW(control(box), GWL_STYLE);
        EXPECT_EQ(style & ES_AUTOHSCROLL, ES_AUTOHSCROLL) << box;
        // 0x7FFFFFFE is what a single-line edit control reports once its limit is set to zero,
        // which is the largest it allows.
        EXPECT_EQ(SendMessageW(control(box), EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE) << box;
    }
}

TEST_F(MainWindowTest, opens_with_the_focus_in_the_vin_box) {
    EXPECT_EQ(GetFocus(), control("Text1"));
    EXPECT_EQ(GetForegroundWindow(), main_window());
}

TEST_F(MainWindowTest, tab_runs_text1_command2_command1_text2) {
    const std::vector<std::string> order{"Text1", "Command2", "Command1", "Text2", "Text1"};
    // Each pair is checked both ways, with Shift+Tab going back; the last pair, Text2 to Text1,
    // checks that Tab wraps round.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        EXPECT_EQ(GetNextDlgTabItem(main_window(), control(order[i]), FALSE), control(order[i + 1]))
            << "Tab from " << order[i];
        EXPECT_EQ(GetNextDlgTabItem(main_window(), control(order[i + 1]), TRUE), control(order[i]))
            << "Shift+Tab from " << order[i + 1];
    }
}

TEST_F(MainWindowTest, code_cells_stand_on_light_orange_with_readable_text) {
    // A memory DC stands in for the one a static control passes when painting; WM_CTLCOLORSTATIC
    // is sent straight to the main window, which sets the DC's colours and returns the brush.
    const HDC dc = CreateCompatibleDC(nullptr);
    for (const char* cell : {"Label1", "Label10", "Label22", "Label25"}) {
        const auto brush = reinterpret_cast<HBRUSH>(
            SendMessageW(main_window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                         reinterpret_cast<LPARAM>(control(cell))));
        LOGBRUSH fill{};
        GetObjectW(brush, sizeof fill, &fill);
        EXPECT_EQ(fill.lbColor, RGB(255, 224, 192)) << cell;
        EXPECT_EQ(GetBkColor(dc), RGB(255, 224, 192)) << cell;
        // Wine's standard theme writes window text in black, which reads well on it.
        EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_WINDOWTEXT)) << cell;
    }
    // A description line keeps the desktop's colours.
    SendMessageW(main_window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(control("Label11")));
    // The same DC still holds the orange background set for Label25, so this also shows the
    // handler sets it afresh for description lines.
    EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_BTNFACE));
    DeleteDC(dc);
}

// A key as the message loop hands it to the dialog keys' handling.
void press_key(HWND main_window, HWND focus, WPARAM key) {
    SetFocus(focus);
    MSG down{focus, WM_KEYDOWN, key, 1, 0, {}};
    // IsDialogMessageW returns nonzero when it has handled the key as a dialog key, such as Tab,
    // Enter or Escape; only otherwise is the key translated and dispatched, as a message loop
    // does.
    if (!IsDialogMessageW(main_window, &down)) {
        TranslateMessage(&down);
        DispatchMessageW(&down);
    }
    // The key-down's lParam of 1 is a repeat count of one; 0xC0000001 adds bit 30 (the key was
    // down) and bit 31 (it is being released), as a real key-up carries.
    MSG up{focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001), 0, {}};
    if (!IsDialogMessageW(main_window, &up)) {
        TranslateMessage(&up);
        DispatchMessageW(&up);
    }
    handle_pending_messages();
}

// An empty expected cell means no lookup ran: the boxes are filled by SetWindowTextW, which runs
// none, so only a pressed button fills Label1 (JN1) or Label22 (K).
struct KeyCase {
    const char* name;
    const char* focus;
    WPARAM key;
    const wchar_t* vin_cell;   // Label1 afterwards
    const wchar_t* model_cell; // Label22 afterwards
};

class KeyTest : public ProgramFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, presses_only_a_focused_button) {
    const KeyCase& key = GetParam();
    SetWindowTextW(control("Text1"), L"JN1RZ24S0LX000001");
    SetWindowTextW(control("Text2"), L"KRLGZ32JASU");
    press_key(main_window(), control(key.focus), key.key);
    EXPECT_EQ(text_of(control("Label1")), key.vin_cell);
    EXPECT_EQ(text_of(control("Label22")), key.model_cell);
}

// Enter and Escape in a box press nothing; Enter or Space on a button presses that button only, so
// the other result cell stays empty.
INSTANTIATE_TEST_SUITE_P(
    DialogKeys, KeyTest,
    ::testing::Values(KeyCase{"enter_in_text1", "Text1", VK_RETURN, L"", L""},
                      KeyCase{"enter_in_text2", "Text2", VK_RETURN, L"", L""},
                      KeyCase{"escape_in_text1", "Text1", VK_ESCAPE, L"", L""},
                      KeyCase{"enter_on_command2", "Command2", VK_RETURN, L"JN1", L""},
                      KeyCase{"enter_on_command1", "Command1", VK_RETURN, L"", L"K"},
                      KeyCase{"space_on_command2", "Command2", VK_SPACE, L"JN1", L""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, nothing_moves_when_maximized) {
    const RECT before = box_in(control("Label25"), main_window());
    ShowWindow(main_window(), SW_MAXIMIZE);
    handle_pending_messages();
    EXPECT_EQ(box_in(control("Label25"), main_window()), before);
    // Text1 is also checked against its own twips, so a layout that moved every control by the
    // same amount would still fail.
    EXPECT_EQ(box_in(control("Text1"), main_window()), pixel_box(180, 855, 3840, 330));
}

} // namespace
} // namespace platewise::win32::testing

namespace platewise::win32::testing {
namespace {

// Moved to a screen of 144 dpi, the window lays its controls out again from their twips,
// 10 pixels to 144 twips, and takes fonts of the new size.
TEST_F(MainWindowTest, lays_out_again_for_a_screen_of_another_dpi) {
    // The frame's offset and the label's own offset are added in twips before dividing by ten:
    // 1305 + 2385 = 3690 gives 369, where 130 + 238 would give 368.
    RECT frame{};
    GetWindowRect(main_window(), &frame);
    frame.right = frame.left + 1400;
    frame.bottom = frame.top + 700;
    // Sent, not posted, so the window has laid itself out again before the boxes are read; lParam
    // is the suggested new frame of 1400 x 700 pixels.
    SendMessageW(main_window(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&frame));
    // Text1 at 180, 855, 3840 x 330 twips.
    EXPECT_EQ(box_in(control("Text1"), main_window()), (RECT{18, 85, 18 + 384, 85 + 33}));
    // Label25 in Frame2 at 6660 + 585, 1305 + 2385, 705 x 195 twips.
    EXPECT_EQ(box_in(control("Label25"), main_window()), (RECT{724, 369, 724 + 70, 369 + 19}));
    // 9.75 pt and 8.25 pt at 144 dpi.
    EXPECT_EQ(font_of(control("Text1")).lfHeight, -20);
    // 9.75 pt is 19.5 pixels at 144 dpi and 8.25 pt is 16.5; both round up here, whereas box sizes
    // drop their halves (705 twips give 70 pixels, not 71).
    EXPECT_EQ(font_of(control("Label25")).lfHeight, -17);
    EXPECT_EQ(std::wstring(font_of(control("Label25")).lfFaceName), L"MS Sans Serif");
}

} // namespace
} // namespace platewise::win32::testing
