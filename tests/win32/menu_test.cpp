// The menu bar and its commands: one window of each kind, brought to the front when chosen
// again, and "&Exit" and the close box closing all three windows in order.

#include "program_fixture.hpp"

#include <functional>

namespace platewise::win32::testing {
namespace {

struct MenuItem {
    std::wstring caption;
    UINT type;
    std::string entry; // the name whose number the item carries; empty for none
    bool has_menu;
};

// Reads the item at a position (TRUE means by position, not by command number). A caption longer
// than 127 characters is cut to fit the buffer. entry is filled only for an item without a
// submenu, from the menu_entry_ids name whose number matches; if two share a number, the last one
// listed wins.
MenuItem item_of(HMENU menu, UINT position) {
    wchar_t caption[128] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
    info.dwTypeData = caption;
    info.cch = 128;
    // EXPECT rather than ASSERT, as a fatal assertion cannot return from a function that yields a
    // value; a failed read still returns the empty item.
    EXPECT_TRUE(GetMenuItemInfoW(menu, position, TRUE, &info));
    std::string entry;
    for (const MenuEntryId& id : menu_entry_ids) {
        if (static_cast<int>(info.wID) == id.id && !info.hSubMenu)
            entry = id.name;
    }
    return {caption, info.fType, entry, info.hSubMenu != nullptr};
}

class MenuTest : public ProgramFixture {};

TEST_F(MenuTest, bar_has_three_titles_and_about_acts_by_itself) {
    const HMENU bar = GetMenu(main_window());
    // The count is asserted first, since every position read below must exist.
    ASSERT_EQ(GetMenuItemCount(bar), 3);

    const MenuItem exit_title = item_of(bar, 0);
    EXPECT_EQ(exit_title.caption, L"&Exit");
    EXPECT_TRUE(exit_title.has_menu);
    const HMENU exit_menu = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(exit_menu), 1);
    EXPECT_EQ(item_of(exit_menu, 0).caption, L"&Exit");
    EXPECT_EQ(item_of(exit_menu, 0).entry, "Exit");

    const MenuItem help_title = item_of(bar, 1);
    EXPECT_EQ(help_title.caption, L"&Help");
    const HMENU help_menu = GetSubMenu(bar, 1);
    ASSERT_EQ(GetMenuItemCount(help_menu), 3);
    EXPECT_EQ(item_of(help_menu, 0).caption, L"&Data Plate Location");
    EXPECT_EQ(item_of(help_menu, 0).entry, "DataPlateLocation");
    // Position 1 is a separator, checked by its type bit alone.
    EXPECT_EQ(item_of(help_menu, 1).type & MFT_SEPARATOR, static_cast<UINT>(MFT_SEPARATOR));
    EXPECT_EQ(item_of(help_menu, 2).caption, L"&VIN and Model Number Identification");
    EXPECT_EQ(item_of(help_menu, 2).entry, "VINMode");

    // A plain command on the bar: no menu opens, the About command runs at once.
    const MenuItem about = item_of(bar, 2);
    EXPECT_EQ(about.caption, L"&About");
    EXPECT_FALSE(about.has_menu);
    EXPECT_EQ(about.type & MFT_SEPARATOR, 0u);
    EXPECT_EQ(about.entry, "About");
}

struct ShowCase {
    const char* entry;
    std::wstring window_class;
    const wchar_t* title;
};

void PrintTo(const ShowCase& show, std::ostream* out) {
    *out << show.entry;
}

class ShowTest : public ProgramFixture, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowTest, opens_one_window_and_brings_it_to_the_front_when_chosen_again) {
    const ShowCase& show = GetParam();
    choose(show.entry);
    const std::vector<HWND> first = windows_of_class(show.window_class);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(text_of(first[0]), show.title);
    EXPECT_TRUE(IsWindowVisible(first[0]));
    EXPECT_EQ(GetForegroundWindow(), first[0]);

    // The main window in front, the other window minimized: the second choice restores the
    // same window and brings it to the front.
    ShowWindow(first[0], SW_MINIMIZE);
    SetForegroundWindow(main_window());
    handle_pending_messages();
    ASSERT_EQ(GetForegroundWindow(), main_window());
    choose(show.entry);
    // Comparing the handle lists rather than their sizes shows the second choice reused the window
    // instead of opening a fresh one of the same class.
    EXPECT_EQ(windows_of_class(show.window_class), first);
    EXPECT_FALSE(IsIconic(first[0]));
    EXPECT_EQ(GetForegroundWindow(), first[0]);
    EXPECT_EQ(GetActiveWindow(), first[0]);
}

// VINMode expects the same class and title as DataPlateLocation, because both entries show the one
// data plate window.
INSTANTIATE_TEST_SUITE_P(Commands, ShowTest,
                         ::testing::Values(ShowCase{"About", about_window_class, L"About"},
                                           ShowCase{"DataPlateLocation", data_plate_window_class,
                                                    L"Data Plate Location"},
                                           ShowCase{"VINMode", data_plate_window_class,
                                                    L"Data Plate Location"}),
                         [](const auto& info) { return std::string(info.param.entry); });

TEST_F(MenuTest, both_identification_entries_show_the_same_window) {
    choose("DataPlateLocation");
    const std::vector<HWND> shown = windows_of_class(data_plate_window_class);
    choose("VINMode");
    EXPECT_EQ(windows_of_class(data_plate_window_class), shown);
    // The size is checked as well, since two empty lists would compare equal.
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(MenuTest, a_closed_window_opens_again_in_its_initial_place) {
    choose("About");
    HWND about = windows_of_class(about_window_class).at(0);
    const RECT initial = box_in(about, nullptr);
    // Moved away before closing, so an unchanged box on reopening means the window starts again
    // from its initial place, not where it was left.
    SetWindowPos(about, nullptr, 500, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SendMessageW(about, WM_CLOSE, 0, 0);
    handle_pending_messages();
    EXPECT_TRUE(windows_of_class(about_window_class).empty());
    // Closing the About window alone leaves the program running.
    EXPECT_TRUE(IsWindow(main_window()));

    choose("About");
    about = windows_of_class(about_window_class).at(0);
    EXPECT_EQ(box_in(about, nullptr), initial);
}

// Records, on this thread, the top-level windows of the program as they are created and
// destroyed, by their window classes.
class WindowLog {
public:
    // A thread hook procedure gets no pointer of its own, so the static log_ is how record finds
    // the WindowLog; only one may live at a time, or the later one takes over log_.
    WindowLog() {
        log_ = this;
        hook_ = SetWindowsHookExW(WH_CALLWNDPROC, record, nullptr, GetCurrentThreadId());
    }
    WindowLog(const WindowLog&) = delete;
    WindowLog& operator=(const WindowLog&) = delete;
    ~WindowLog() {
        UnhookWindowsHookEx(hook_);
        log_ = nullptr;
    }

    std::vector<std::wstring> created;
    std::vector<std::wstring> destroyed;

private:
    static LRESULT CALLBACK record(int code, WPARAM wparam, LPARAM lparam) {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lparam);
        // WH_CALLWNDPROC sees each sent message before the window procedure does, and WM_CREATE
        // and WM_DESTROY are both sent, so neither is missed; only top-level windows pass the root
        // test, which keeps child controls out.
        if (code == HC_ACTION && log_ && GetAncestor(message->hwnd, GA_ROOT) == message->hwnd) {
            const std::wstring window_class = class_of(message->hwnd);
            // Only classes starting with PlatewiseForm are logged, so windows of other classes on
            // this thread leave both lists alone.
            if (window_class.starts_with(L"PlatewiseForm")) {
                if (message->message == WM_CREATE)
                    log_->created.push_back(window_class);
                else if (message->message == WM_DESTROY)
                    log_->destroyed.push_back(window_class);
            }
        }
        // Passed on to any other hook in the chain; the first argument is ignored.
        return CallNextHookEx(nullptr, code, wparam, lparam);
    }

    static WindowLog* log_;
    HHOOK hook_ = nullptr;
};

WindowLog* WindowLog::log_ = nullptr;

struct CloseCase {
    const char* name;
    // Holds the action, so each case can close the main window by a different message.
    std::function<void(HWND main_window)> close;
};

void PrintTo(const CloseCase& close, std::ostream* out) {
    *out << close.name;
}

const std::vector<CloseCase> ways_to_close{
    {"exit_menu_entry",
     [](HWND main_window) {
         // The Exit entry's number as a menu command; the high word of 0 marks it as coming from a
         // menu, not an accelerator.
         SendMessageW(main_window, WM_COMMAND, MAKEWPARAM(menu_entry_id("Exit"), 0), 0);
     }},
    // The close box, the system menu's Close and Alt+F4 all send SC_CLOSE.
    {"close_box",
     [](HWND main_window) {
         SendMessageW(main_window, WM_SYSCOMMAND, SC_CLOSE, 0);
     }},
};

class CloseTest : public ProgramFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, closes_about_then_data_plate_then_the_main_window_and_ends) {
    choose("About");
    choose("DataPlateLocation");
    // Made after the two windows are open, so their creation is not logged and only the order of
    // destruction is compared.
    WindowLog log;
    GetParam().close(main_window());
    int exit_code = -1;
    // handle_pending_messages is expected to report that the program ended and to set exit_code;
    // the -1 beforehand shows that it was written.
    EXPECT_TRUE(handle_pending_messages(&exit_code));
    EXPECT_EQ(exit_code, 0);
    // The order is exact: About first, then the data plate window, and the main window last.
    EXPECT_EQ(log.destroyed, (std::vector<std::wstring>{about_window_class, data_plate_window_class,
                                                        main_window_class}));
    EXPECT_EQ(main_window(), nullptr);
}

TEST_P(CloseTest, right_after_start_opens_nothing_and_ends) {
    WindowLog log;
    GetParam().close(main_window());
    int exit_code = -1;
    EXPECT_TRUE(handle_pending_messages(&exit_code));
    EXPECT_EQ(exit_code, 0);
    // An empty created list shows that closing right after start opens no window on the way out.
    EXPECT_TRUE(log.created.empty());
    EXPECT_EQ(log.destroyed, std::vector<std::wstring>{main_window_class});
}

INSTANTIATE_TEST_SUITE_P(WaysToClose, CloseTest, ::testing::ValuesIn(ways_to_close),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace platewise::win32::testing

namespace platewise::win32::testing {
namespace {

// Alt+A reaches the window as the system command of the menu key with the letter, which
// chooses "&About" on the bar at once: no menu opens.
TEST_F(MenuTest, alt_a_opens_the_about_window_at_once) {
    // The lower-case letter is passed in lParam; menu mnemonics match either case, so it picks out
    // &About.
    SendMessageW(main_window(), WM_SYSCOMMAND, SC_KEYMENU, 'a');
    handle_pending_messages();
    EXPECT_EQ(windows_of_class(about_window_class).size(), 1u);
}

} // namespace
} // namespace platewise::win32::testing
