// A run-time error: a failed write stops the lookup where it was, keeps what it had written,
// is reported under "Run-time error" with the failing call, and ends the program with a
// failure exit status.

#include "program_fixture.hpp"
#include "win32/run_time_error.hpp"

namespace platewise::win32::testing {
namespace {

class RunTimeErrorTest : public ProgramFixture {
protected:
    void SetUp() override {
        reports_.clear();
        report_run_time_error = [](const std::wstring& text) {
            reports_.push_back(text);
        };
        ProgramFixture::SetUp();
    }
    void TearDown() override {
        ProgramFixture::TearDown();
        report_run_time_error = show_run_time_error;
    }

    static std::vector<std::wstring> reports_;
};

std::vector<std::wstring> RunTimeErrorTest::reports_;

TEST_F(RunTimeErrorTest, stops_the_lookup_reports_the_failure_and_ends_the_program) {
    SetWindowTextW(control("Text1"), L"JN1RZ24S0LX000001");
    SendMessageW(control("Command2"), BM_CLICK, 0, 0);
    // The body type's description line is gone: the next lookup fails when it puts that
    // line back to its bare caption.
    DestroyWindow(control("Label15"));
    SetWindowTextW(control("Text1"), L"JN1RZ");
    SendMessageW(control("Command2"), BM_CLICK, 0, 0);

    int exit_code = 0;
    EXPECT_TRUE(handle_pending_messages(&exit_code));
    EXPECT_EQ(exit_code, 1);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_NE(reports_[0].find(L"SetWindowTextW"), std::wstring::npos) << reports_[0];
    EXPECT_TRUE(ending_after_run_time_error());

    // The cells were emptied and lines 11 to 14 reset before the failure; nothing after it
    // ran, so line 16 still shows the first lookup's result and no new piece was written.
    EXPECT_EQ(text_of(control("Label1")), L"");
    EXPECT_EQ(text_of(control("Label14")), L"Model Change :");
    EXPECT_EQ(text_of(control("Label16")), L"Restraint System : Standard");
}

} // namespace
} // namespace platewise::win32::testing
