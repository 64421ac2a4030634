// The menu commands and the close order, against windows that only log what is asked
// of them.

#include "screens/program_windows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platewise {
namespace {

// Logs each request by window name; closing the main window also runs its close hook, so the Exit
// case shows the whole close sequence.
class LoggedWindows : public ProgramWindows {
public:
    std::vector<std::string> calls;

    void show_secondary_window(SecondaryWindowKind window) override {
        calls.push_back("show " + name(window));
    }
    void close_secondary_window(SecondaryWindowKind window) override {
        calls.push_back("close " + name(window));
    }
    void close_main_window() override {
        calls.push_back("close Form1");
        // The platform runs the main window's close hook within its close.
        main_window_closing(*this);
    }

private:
    static std::string name(SecondaryWindowKind window) {
        return window == SecondaryWindowKind::about ? "Form2" : "Form3";
    }
};

// Runs the command of the menu title or entry with this name against fresh logged windows and
// returns their log; each title is checked before its items, and a name found nowhere fails the
// test and gives an empty log.
std::vector<std::string> calls_of(const char* entry_name) {
    for (const MenuTitle& title : menu_bar) {
        if (std::string(title.title.name) == entry_name) {
            LoggedWindows windows;
            run_menu_command(windows, title.title.command);
            return windows.calls;
        }
        for (const MenuEntry& item : title.items) {
            if (std::string(item.name) == entry_name) {
                LoggedWindows windows;
                run_menu_command(windows, item.command);
                return windows.calls;
            }
        }
    }
    ADD_FAILURE() << "no menu entry " << entry_name;
    return {};
}

// One menu entry's name and the exact calls its command should log.
struct MenuCase {
    const char* entry;
    std::vector<std::string> calls;
};

class MenuCommands : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuCommands, DoWhatTheirEntrySays) {
    EXPECT_EQ(calls_of(GetParam().entry), GetParam().calls);
}

// Each case is named after its entry, so the entry names must be valid test names; Exit1, Help and
// Bar1 run commands that ask nothing of any window.
INSTANTIATE_TEST_SUITE_P(Entries, MenuCommands,
                         ::testing::Values(MenuCase{"About", {"show Form2"}},
                                           MenuCase{"DataPlateLocation", {"show Form3"}},
                                           MenuCase{"VINMode", {"show Form3"}},
                                           MenuCase{"Exit1", {}}, MenuCase{"Help", {}},
                                           MenuCase{"Bar1", {}},
                                           // About, then the data plate window, then the main
                                           // window, whose close hook finds both closed already.
                                           MenuCase{"Exit",
                                                    {"close Form2", "close Form3", "close Form1",
                                                     "close Form2", "close Form3"}}),
                         [](const auto& info) { return std::string(info.param.entry); });

// The hook alone closes About and then the data plate window; these windows keep no state, so both
// closes are logged even though neither window was shown.
TEST(CloseHook, ClosesAboutThenDataPlate) {
    LoggedWindows windows;
    main_window_closing(windows);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"close Form2", "close Form3"}));
}

} // namespace
} // namespace platewise
