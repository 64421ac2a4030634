// Focus marks, which Windows hides until a key is used (keyboard cues off, as Windows is set
// up out of the box): a window whose first focus shows itself only by its mark shows it at
// once, however the window was opened; one that opens in a text box, whose caret shows the
// focus, keeps them hidden until a key is used. Wine 8 shows the marks whatever it is told at
// the start, so the changes each window asks for are recorded as well.

#include "program_fixture.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platewise::win32::testing {
namespace {

// The UI state changes (WM_CHANGEUISTATE) sent to this thread's windows while it lives.
class UiStateChanges {
public:
    UiStateChanges() {
        recorder_ = this;
        hook_ = SetWindowsHookExW(WH_CALLWNDPROC, heard, nullptr, GetCurrentThreadId());
    }
    ~UiStateChanges() {
        UnhookWindowsHookEx(hook_);
        recorder_ = nullptr;
    }
    UiStateChanges(const UiStateChanges&) = delete;
    UiStateChanges& operator=(const UiStateChanges&) = delete;

    // The last change asked of a window: its action and its flags; none when none was.
    std::pair<WORD, WORD> last_for(HWND window) const {
        std::pair<WORD, WORD> last{0, 0};
        for (const auto& [changed, change] : changes_) {
            if (changed == window)
                last = {LOWORD(change), HIWORD(change)};
        }
        return last;
    }

private:
    static LRESULT CALLBACK heard(int code, WPARAM wparam, LPARAM lparam) {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lparam);
        if (code == HC_ACTION && recorder_ && message->message == WM_CHANGEUISTATE)
            recorder_->changes_.emplace_back(message->hwnd, message->wParam);
        return CallNextHookEx(nullptr, code, wparam, lparam);
    }

    static UiStateChanges* recorder_;
    HHOOK hook_ = nullptr;
    std::vector<std::pair<HWND, WPARAM>> changes_;
};

UiStateChanges* UiStateChanges::recorder_ = nullptr;

struct FirstFocusCase {
    const char* name;
    const char* menu_entry; // opens the window; none: the main window
    const WindowDescription* description;
    const char* first_focus;
    bool marks_hidden;
    std::pair<WORD, WORD> last_change; // the last UI state change asked of the window
};

class FocusMarksTest : public ProgramFixture, public ::testing::WithParamInterface<FirstFocusCase> {
protected:
    void SetUp() override {
        // For this process's windows only: nothing is written to the user's settings.
        SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &cues_were_shown_, 0);
        SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0, nullptr, 0);
        changes_ = std::make_unique<UiStateChanges>();
        ProgramFixture::SetUp();
    }
    void TearDown() override {
        ProgramFixture::TearDown();
        changes_.reset();
        SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0,
                              reinterpret_cast<void*>(static_cast<INT_PTR>(cues_were_shown_)), 0);
    }

    BOOL cues_were_shown_ = FALSE;
    std::unique_ptr<UiStateChanges> changes_;
};

TEST_P(FocusMarksTest, first_focus_shows_its_mark_unless_a_caret_shows_it) {
    const FirstFocusCase& window = GetParam();
    // Opened from the menu, as a click opens it.
    if (window.menu_entry)
        choose(window.menu_entry);
    const HWND opened = window.menu_entry
                            ? windows_of_class(window_class_name(*window.description)).at(0)
                            : main_window();
    const HWND focus = control_of(opened, window.first_focus);
    ASSERT_EQ(GetFocus(), focus);
    const auto hides = [](HWND shown) {
        return (SendMessageW(shown, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0;
    };
    EXPECT_EQ(changes_->last_for(opened), window.last_change);
    if (window.marks_hidden && !hides(opened)) {
        // Wine shows focus marks at the start whatever it is asked.
        return;
    }
    EXPECT_EQ(hides(opened), window.marks_hidden);
    EXPECT_EQ(hides(focus), window.marks_hidden);
}

INSTANTIATE_TEST_SUITE_P(Windows, FocusMarksTest,
                         ::testing::Values(FirstFocusCase{"about_on_its_address",
                                                          "About",
                                                          &about_window_description,
                                                          "Label4",
                                                          false,
                                                          {UIS_CLEAR, UISF_HIDEFOCUS}},
                                           FirstFocusCase{"main_window_in_its_vin_box",
                                                          nullptr,
                                                          &main_window_description,
                                                          "Text1",
                                                          true,
                                                          {UIS_INITIALIZE, UISF_HIDEFOCUS}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace platewise::win32::testing
