// The data plate window: a fixed dialog border, a close box only and no taskbar button; the
// two photographs unscaled in sunken boxes; the two texts; fresh pictures on every opening.

#include "program_fixture.hpp"
#include "window_reading.hpp"

#include <oleacc.h>

namespace platewise::win32::testing {
namespace {

class DataPlateWindowTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        choose("DataPlateLocation");
        window_ = windows_of_class(data_plate_window_class).at(0);
    }

    HBITMAP picture_of(const char* box) const {
        return reinterpret_cast<HBITMAP>(
            SendMessageW(control_of(window_, box), STM_GETIMAGE, IMAGE_BITMAP, 0));
    }

    HWND window_ = nullptr;
};

TEST_F(DataPlateWindowTest, has_a_fixed_dialog_border_a_close_box_only_and_no_taskbar_button) {
    EXPECT_EQ(text_of(window_), L"Data Plate Location");
    // 14415 x 7230 twips at 420, 1665: 961 x 482 pixels at (28, 111).
    EXPECT_EQ(client_on_screen(window_), (RECT{28, 111, 28 + 961, 111 + 482}));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), static_cast<DWORD>(WS_CAPTION | WS_SYSMENU));
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u);
    const auto ex_style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE));
    EXPECT_EQ(ex_style & WS_EX_DLGMODALFRAME, static_cast<DWORD>(WS_EX_DLGMODALFRAME));
    // A full-sized caption, and no taskbar button: an owner that is never shown and is not
    // the main window, and no WS_EX_APPWINDOW to ask for a button all the same.
    EXPECT_EQ(ex_style & (WS_EX_TOOLWINDOW | WS_EX_APPWINDOW), 0u);
    const HWND owner = GetWindow(window_, GW_OWNER);
    ASSERT_NE(owner, nullptr);
    EXPECT_NE(owner, main_window());
    EXPECT_FALSE(IsWindowVisible(owner));
}

struct PictureCase {
    const char* name;
    int width; // of the photograph, in pixels
    int height;
};

void PrintTo(const PictureCase& picture, std::ostream* out) {
    *out << picture.name;
}

class PictureBoxTest : public DataPlateWindowTest,
                       public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureBoxTest, shows_its_photograph_unscaled_in_a_two_pixel_sunken_border) {
    const PictureCase& picture = GetParam();
    const HWND box = control_of(window_, picture.name);
    ASSERT_NE(box, nullptr);
    // The box is the photograph and its border of 2 pixels on every side.
    RECT outside{};
    GetWindowRect(box, &outside);
    EXPECT_EQ(outside.right - outside.left, picture.width + 4);
    EXPECT_EQ(outside.bottom - outside.top, picture.height + 4);
    EXPECT_EQ(GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, WS_EX_CLIENTEDGE);
    RECT inside{};
    GetClientRect(box, &inside);
    EXPECT_EQ(inside, (RECT{0, 0, picture.width, picture.height}));

    BITMAP photograph{};
    ASSERT_TRUE(GetObjectW(picture_of(picture.name), sizeof photograph, &photograph));
    EXPECT_EQ(photograph.bmWidth, picture.width);
    EXPECT_EQ(photograph.bmHeight, picture.height);
}

INSTANTIATE_TEST_SUITE_P(Photographs, PictureBoxTest,
                         ::testing::Values(PictureCase{"Picture1", 320, 240},
                                           PictureCase{"Picture2", 640, 480}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataPlateWindowTest, tab_takes_the_close_up_first) {
    EXPECT_EQ(GetFocus(), control_of(window_, "Picture1"));
    EXPECT_EQ(GetNextDlgTabItem(window_, control_of(window_, "Picture1"), FALSE),
              control_of(window_, "Picture2"));
}

// The windows that took the focus, as a screen reader hears of it (EVENT_OBJECT_FOCUS).
std::vector<HWND> focus_events;

void CALLBACK record_focus(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                           DWORD) {
    if (event == EVENT_OBJECT_FOCUS && object == OBJID_CLIENT && child == CHILDID_SELF)
        focus_events.push_back(window);
}

TEST_F(DataPlateWindowTest,
       a_photograph_reached_by_tab_is_announced_with_its_name_and_description) {
    const HWND close_up = control_of(window_, "Picture1");
    const HWND engine_bay = control_of(window_, "Picture2");
    ASSERT_EQ(GetFocus(), close_up);
    focus_events.clear();
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, record_focus,
                        GetCurrentProcessId(), GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    MSG tab{close_up, WM_KEYDOWN, VK_TAB, 1, 0, {}};
    EXPECT_TRUE(IsDialogMessageW(window_, &tab));
    handle_pending_messages();
    UnhookWinEvent(hook);

    EXPECT_EQ(GetFocus(), engine_bay);
    EXPECT_EQ(focus_events, std::vector<HWND>{engine_bay});
    const AccessibleReading reading = read_accessible(engine_bay);
    EXPECT_EQ(reading.role, ROLE_SYSTEM_GRAPHIC);
    EXPECT_EQ(reading.name, "Engine bay photograph");
    EXPECT_TRUE(reading.description.starts_with("The engine bay of a red 300ZX"))
        << reading.description;
}

TEST_F(DataPlateWindowTest, opens_again_with_freshly_decoded_photographs) {
    const HBITMAP before = picture_of("Picture1");
    SendMessageW(window_, WM_CLOSE, 0, 0);
    handle_pending_messages();
    EXPECT_TRUE(windows_of_class(data_plate_window_class).empty());
    // Closing the window deleted its pictures.
    EXPECT_EQ(GetObjectType(before), 0u);

    choose("VINMode");
    window_ = windows_of_class(data_plate_window_class).at(0);
    BITMAP photograph{};
    ASSERT_TRUE(GetObjectW(picture_of("Picture1"), sizeof photograph, &photograph));
    EXPECT_EQ(photograph.bmWidth, 320);
    EXPECT_EQ(client_on_screen(window_), (RECT{28, 111, 28 + 961, 111 + 482}));
}

} // namespace
} // namespace platewise::win32::testing
