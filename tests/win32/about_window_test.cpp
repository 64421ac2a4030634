// The About window: its frame, its labels, the globe pointer over the web address, and a
// click on the address handing it to the shell once per click.

#include "program_fixture.hpp"
#include "screens/about_window_layout.hpp"
#include "win32/about_window.hpp"
#include "win32/program_resource.hpp"
#include "win32/web_address.hpp"

namespace platewise::win32::testing {
namespace {

namespace layout = about_window_layout;

class AboutWindowTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        opened_.clear();
        open_web_address = [](const std::wstring& address) {
            opened_.push_back(address);
        };
        choose("About");
        about_ = windows_of_class(about_window_class).at(0);
    }
    void TearDown() override {
        open_web_address = open_in_browser;
        ProgramFixture::TearDown();
    }

    void click(const char* label) {
        const HWND target = control_of(about_, label);
        SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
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
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME),
              static_cast<DWORD>(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME));
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u);
    // Shown without an owner: its own taskbar button, in front of or behind the main window.
    EXPECT_EQ(GetWindow(about_, GW_OWNER), nullptr);
    const auto ex_style = static_cast<DWORD>(GetWindowLongPtrW(about_, GWL_EXSTYLE));
    EXPECT_EQ(ex_style & (WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME), 0u);
    EXPECT_NE(SendMessageW(about_, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(about_, WM_GETICON, ICON_SMALL, 0), 0);
}

TEST_F(AboutWindowTest, labels_stand_in_their_places_with_their_texts) {
    for (const layout::Label& label : layout::labels) {
        SCOPED_TRACE(label.name);
        const HWND control = control_of(about_, label.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(box_in(control, about_),
                  pixel_box(label.left, label.top, label.width, label.height));
        EXPECT_EQ(text_of(control), to_wide(label.caption));
        expect_font(font_of(control), layout::font);
    }
    EXPECT_EQ(text_of(control_of(about_, "Label1")), L"Platewise (For 1990-1996 Cars)");
    EXPECT_EQ(text_of(control_of(about_, "Label6")), L"Version 2.3");
    EXPECT_EQ(text_of(control_of(about_, "Label4")), to_wide(website));
}

class LinkClickTest : public AboutWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(LinkClickTest, each_click_hands_the_address_to_the_shell_once) {
    const int clicks = GetParam();
    for (int i = 0; i < clicks; ++i)
        click("Label4");
    EXPECT_EQ(opened_, std::vector<std::wstring>(static_cast<std::size_t>(clicks),
                                                 text_of(control_of(about_, "Label4"))));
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
    SendMessageW(about_, WM_SETCURSOR, reinterpret_cast<WPARAM>(control_of(about_, "Label4")), hit);
    EXPECT_EQ(GetCursor(), load_icon(layout::link_pointer, GetSystemMetrics(SM_CXCURSOR)));
    SendMessageW(about_, WM_SETCURSOR, reinterpret_cast<WPARAM>(control_of(about_, "Label5")), hit);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

} // namespace
} // namespace platewise::win32::testing
