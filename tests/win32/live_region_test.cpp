// What screen readers are told after a lookup: the live-region event on the frame that shows
// the result, recorded by a WinEvent hook as a screen reader's would be, and the frame's
// object read through Active Accessibility from that event. The focus does not move.

#include "program_fixture.hpp"
#include "shown_results.hpp"

#include <oleacc.h>

#include <string>
#include <vector>

namespace platewise::win32::testing {
namespace {

struct RecordedEvent {
    HWND window;
    LONG object;
    LONG child;
    std::wstring value; // the object's value when the event came
};

// Records EVENT_OBJECT_LIVEREGIONCHANGED of this process while it lives, reading the event's
// object at once, as a screen reader does.
class LiveRegionRecorder {
public:
    LiveRegionRecorder() {
        recorder_ = this;
        hook_ = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED,
                                nullptr, heard, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    }
    ~LiveRegionRecorder() {
        UnhookWinEvent(hook_);
        recorder_ = nullptr;
    }
    LiveRegionRecorder(const LiveRegionRecorder&) = delete;
    LiveRegionRecorder& operator=(const LiveRegionRecorder&) = delete;

    bool hooked() const { return hook_ != nullptr; }
    const std::vector<RecordedEvent>& events() const { return events_; }

private:
    static void CALLBACK heard(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                               DWORD) {
        if (!recorder_)
            return;
        RecordedEvent event{window, object, child, L"(no object)"};
        IAccessible* accessible = nullptr;
        VARIANT which{};
        if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                                static_cast<DWORD>(child), &accessible, &which)) &&
            accessible) {
            BSTR value = nullptr;
            event.value = SUCCEEDED(accessible->get_accValue(which, &value)) && value
                              ? std::wstring(value, SysStringLen(value))
                              : L"(no value)";
            SysFreeString(value);
            VariantClear(&which);
            accessible->Release();
        }
        recorder_->events_.push_back(event);
    }

    static LiveRegionRecorder* recorder_;
    HWINEVENTHOOK hook_ = nullptr;
    std::vector<RecordedEvent> events_;
};

LiveRegionRecorder* LiveRegionRecorder::recorder_ = nullptr;

struct AnnouncedCase {
    const char* name;
    const char* box;
    const wchar_t* typed;
    const char* button;
    ResultFrame frame;
    const char* frame_control;
    const wchar_t* header;
    // Windows told that a screen reader runs (SPI_SETSCREENREADER), as NVDA and Narrator
    // tell it: the frame is then also marked as a live region for UI Automation.
    bool screen_reader_running = false;
};

class LiveRegionTest : public ProgramFixture,
                       public ::testing::WithParamInterface<AnnouncedCase> {};

TEST_P(LiveRegionTest, a_lookup_announces_its_frame_result_without_moving_the_focus) {
    const AnnouncedCase& lookup = GetParam();
    SetWindowTextW(control(lookup.box), lookup.typed);
    const HWND button = control(lookup.button);
    SetFocus(button);
    LiveRegionRecorder recorder;
    ASSERT_TRUE(recorder.hooked());

    SendMessageW(button, BM_CLICK, 0, 0);
    handle_pending_messages();

    ASSERT_EQ(recorder.events().size(), 1u);
    const RecordedEvent& event = recorder.events()[0];
    EXPECT_EQ(event.window, control(lookup.frame_control));
    EXPECT_EQ(event.object, OBJID_CLIENT);
    EXPECT_EQ(event.child, CHILDID_SELF);
    EXPECT_EQ(event.value, shown_result(main_window(), lookup.frame, lookup.header, L"\n"));
    EXPECT_EQ(GetFocus(), button);

    // A second lookup announces its own result, in place of the first.
    SetWindowTextW(control(lookup.box), L"");
    SendMessageW(button, BM_CLICK, 0, 0);
    handle_pending_messages();
    ASSERT_EQ(recorder.events().size(), 2u);
    EXPECT_EQ(recorder.events()[1].value,
              shown_result(main_window(), lookup.frame,
                           lookup.frame == ResultFrame::vin ? L"VIN" : L"Model number", L"\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, LiveRegionTest,
    ::testing::Values(AnnouncedCase{"vin", "Text1", L"JN1RZ24S0LX000001", "Command2",
                                    ResultFrame::vin, "Frame1", L"VIN JN1RZ24S0LX000001"},
                      AnnouncedCase{"model_number", "Text2", L"KRLGZ32JASU", "Command1",
                                    ResultFrame::model, "Frame2", L"Model number KRLGZ32JASU"},
                      AnnouncedCase{"vin_with_a_screen_reader_running", "Text1",
                                    L"JN1RZ24S0LX000001", "Command2", ResultFrame::vin, "Frame1",
                                    L"VIN JN1RZ24S0LX000001", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace platewise::win32::testing
