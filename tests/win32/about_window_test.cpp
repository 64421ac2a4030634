// The About window: its frame, its labels, the globe pointer over the web address, and a
// click on the address handing it to the shell once per click.

#include "program_fixture.hpp"
#include "screens/website.hpp"
#include "win32/program_resource.hpp"
#include "win32/web_address.hpp"

namespace platewise::win32::testing {
namespace {

// Each test starts with the About window open and with open_web_address replaced by a recorder, so
// a click on the address adds to opened_ instead of launching a browser; TearDown restores
// open_in_browser so that later tests get the real handler back.
class AboutWindowTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // opened_ is static and so shared by every test; it is cleared here so that counts from
        // earlier tests do not add up.
        opened_.clear();
        // The lambda captures nothing and can reach opened_ only because that member is static.
        open_web_address = [](const std::wstring& address) {
            opened_.push_back(address);
        };
        choose("About");
        // at(0) throws when choosing "About" opened no window of that class, which fails the test
        // in setup rather than leaving a null about_.
        about_ = windows_of_class(about_window_class).at(0);
    }
    void TearDown() override {
        open_web_address = open_in_browser;
        ProgramFixture::TearDown();
    }

    void click(const char* label) {
        const HWND target = control_of(about_, label);
        // Both halves of the click go straight to the control at client point (5, 5), with no
        // message loop in between.
        SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        // Drains whatever the click posted, so any call to open_web_address has happened before
        // the test checks opened_.
        handle_pending_messages();
    }

    HWND about_ = nullptr;
    static std::vector<std::wstring> opened_;
};

std::vector<std::wstring> AboutWindowTest::opened_;

TEST_F(AboutWindowTest, has_a_sizable_border_a_close_box_only_and_a_taskbar_button) {
    EXPECT_EQ(text_of(about_), L"About");
    // 4680 x 3090 twips at 5625, 3630: 312 x 206 pixels at (375, 242).
    EXPECT_EQ(client_on_screen(about_), (RECT{375, 242, 375 + 312, 242 + 206}));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(about_, GWL_STYLE));
    // WS_THICKFRAME gives the sizable border, and WS_SYSMENU gives the close box.
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME),
              static_cast<DWORD>(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME));
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u);
    // Shown without an owner: its own taskbar button, in front of or behind the main window.
    EXPECT_EQ(GetWindow(about_, GW_OWNER), nullptr);
    const auto ex_style = static_cast<DWORD>(GetWindowLongPtrW(about_, GWL_EXSTYLE));
    // Neither a tool window nor a modal dialog frame, so the caption is full-sized and shows the
    // icons checked below.
    EXPECT_EQ(ex_style & (WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME), 0u);
    EXPECT_NE(SendMessageW(about_, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(about_, WM_GETICON, ICON_SMALL, 0), 0);
}

TEST_F(AboutWindowTest, labels_show_the_program_its_version_and_the_address) {
    EXPECT_EQ(text_of(control_of(about_, "Label1")), L"Platewise (For 1990-1996 Cars)");
    EXPECT_EQ(text_of(control_of(about_, "Label6")), L"Version 2.3");
    EXPECT_EQ(text_of(control_of(about_, "Label4")), to_wide(website));
}

class LinkClickTest : public AboutWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(LinkClickTest, each_click_hands_the_address_to_the_shell_once) {
    const int clicks = GetParam();
    for (int i = 0; i < clicks; ++i)
        click("Label4");
    // Expects as many entries as clicks, each equal to the label's own text; for example, 3 clicks
    // must give three copies of the address.
    EXPECT_EQ(opened_, std::vector<std::wstring>(static_cast<std::size_t>(clicks),
                                                 text_of(control_of(about_, "Label4"))));
    // A click on the address leaves the About window open.
    EXPECT_TRUE(IsWindowVisible(about_));
}

INSTANTIATE_TEST_SUITE_P(Clicks, LinkClickTest, ::testing::Values(1, 3));

TEST_F(AboutWindowTest, clicks_elsewhere_open_nothing) {
    click("Label5");
    click("Label1");
    EXPECT_TRUE(opened_.empty());
}

TEST_F(AboutWindowTest, the_pointer_is_the_globe_over_the_address_only) {
    const LPARAM hit = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
    // The low word of lParam is the hit-test code and the high word is the mouse message; wParam
    // names the child under the pointer, so the About window chooses the pointer for its labels.
    SendMessageW(about_, WM_SETCURSOR, reinterpret_cast<WPARAM>(control_of(about_, "Label4")), hit);
    EXPECT_EQ(GetCursor(),
              load_icon(ProgramResource::globe_pointer, GetSystemMetrics(SM_CXCURSOR)));
    SendMessageW(about_, WM_SETCURSOR, reinterpret_cast<WPARAM>(control_of(about_, "Label5")), hit);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(AboutWindowTest, the_address_is_the_one_tab_stop_and_has_the_focus_when_opened) {
    const HWND link = control_of(about_, "Label4");
    EXPECT_EQ(GetFocus(), link);
    // Tabbing forward or backward from the address lands on the address again, so it is the only
    // tab stop.
    EXPECT_EQ(GetNextDlgTabItem(about_, link, FALSE), link);
    EXPECT_EQ(GetNextDlgTabItem(about_, link, TRUE), link);
}

// A key on the focused address, as the message loop hands it to the dialog keys: pressed,
// held for `repeats` more key-downs, released.
struct LinkKeyCase {
    const char* name;
    WPARAM key;
    int repeats;
};

void PrintTo(const LinkKeyCase& key, std::ostream* out) {
    *out << key.name;
}

class LinkKeyTest : public AboutWindowTest, public ::testing::WithParamInterface<LinkKeyCase> {
protected:
    void press(WPARAM key, int repeats) {
        const HWND link = control_of(about_, "Label4");
        const auto deliver = [&](UINT message, LPARAM state) {
            MSG sent{link, message, key, state, 0, {}};
            // As in a modeless dialog's loop, IsDialogMessageW sees each key first, and only the
            // messages it refuses are translated and dispatched.
            if (!IsDialogMessageW(about_, &sent)) {
                TranslateMessage(&sent);
                DispatchMessageW(&sent);
            }
            handle_pending_messages();
        };
        deliver(WM_KEYDOWN, 1);
        for (int i = 0; i < repeats; ++i)
            deliver(WM_KEYDOWN, static_cast<LPARAM>(0x40000001));
        // Bits 30 and 31 mark a key that was down and is now released.
        deliver(WM_KEYUP, static_cast<LPARAM>(0xC0000001));
    }
};

TEST_P(LinkKeyTest, opens_the_address_once_per_press) {
    press(GetParam().key, GetParam().repeats);
    EXPECT_EQ(opened_, std::vector<std::wstring>{to_wide(website)});
    // A second, unheld press must open the address once more, bringing the total to two.
    press(GetParam().key, 0);
    EXPECT_EQ(opened_.size(), 2u);
    EXPECT_TRUE(IsWindowVisible(about_));
}

INSTANTIATE_TEST_SUITE_P(Keys, LinkKeyTest,
                         ::testing::Values(LinkKeyCase{"enter", VK_RETURN, 0},
                                           LinkKeyCase{"space", VK_SPACE, 0},
                                           LinkKeyCase{"enter_held", VK_RETURN, 3},
                                           LinkKeyCase{"space_held", VK_SPACE, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pixels of a control's bottom row that are not the button face, as it paints now.
int pixels_off_the_button_face(HWND control) {
    // The control repaints synchronously, and GdiFlush pushes batched drawing out before GetPixel
    // reads the bottom row.
    InvalidateRect(control, nullptr, FALSE);
    UpdateWindow(control);
    GdiFlush();
    RECT box{};
    GetClientRect(control, &box);
    const HDC dc = GetDC(control);
    int off = 0;
    // Any pixel in the bottom row that differs from the button face counts; a focus mark drawn
    // there makes the count positive.
    for (int x = 0; x < box.right; ++x) {
        if (GetPixel(dc, x, box.bottom - 1) != GetSysColor(COLOR_BTNFACE))
            ++off;
    }
    ReleaseDC(control, dc);
    return off;
}

// Windows hides focus marks (UISF_HIDEFOCUS) until the keyboard is used in the window,
// unless the desktop always shows them, as Wine's does.
TEST_F(AboutWindowTest, the_address_draws_a_focus_mark_while_focused_when_marks_are_shown) {
    const HWND link = control_of(about_, "Label4");
    ASSERT_EQ(GetFocus(), link);
    // With UISF_HIDEFOCUS set no mark is expected, and after it is cleared a mark is expected.
    SendMessageW(link, WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
    EXPECT_EQ(pixels_off_the_button_face(link), 0);
    SendMessageW(link, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    EXPECT_GT(pixels_off_the_button_face(link), 0);

    // Without the focus, no mark.
    SetFocus(control_of(main_window(), "Text1"));
    handle_pending_messages();
    // Stops the test if the focus did not leave the address, since the last check would then mean
    // nothing.
    ASSERT_NE(GetFocus(), link);
    EXPECT_EQ(pixels_off_the_button_face(link), 0);
}

} // namespace
} // namespace platewise::win32::testing
