// The commands behind the buttons, the web address and the frames' "Copy", as every
// frontend routes them.

#include "screens/control_commands.hpp"
#include "screens/website.hpp"

#include "fake_main_window.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platewise {
namespace {

// Records every request instead of acting on it, so each test can compare what a command asked of
// the desktop, in order, with what it should.
class RecordingDesktop : public Desktop {
public:
    void open_web_address(std::string_view address) override { opened.emplace_back(address); }
    void copy_text(std::string_view text) override { copied.emplace_back(text); }
    void announce_result(ResultFrame frame, std::string_view text) override {
        // Each announcement is prefixed with its frame, "vin: " or "model: ", so one list shows
        // which frame each result came from.
        announced.push_back((frame == ResultFrame::vin ? "vin: " : "model: ") + std::string(text));
    }
    std::vector<std::string> opened;
    std::vector<std::string> copied;
    std::vector<std::string> announced;
};

// The whole text the VIN lookup announces and copies for the worked VIN: a heading line with the
// VIN, then the ten description lines as the lookup writes them, each ending in a newline.
constexpr const char* vin_result = "VIN JN1RZ24S0LX000001\n"
                                   "Manufacturer : Nissan Passenger Vehicle\n"
                                   "Engine Type : VG30DE\n"
                                   "Vehicle Line : Nissan 300ZX\n"
                                   "Model Change : Z32\n"
                                   "Body Type : 2 Seater\n"
                                   "Restraint System : Standard\n"
                                   "Check Digit : 0\n"
                                   "Model Year : 1990\n"
                                   "Manufacturer Plant : Hiratsuka\n"
                                   "Vehicle Serial Number : 000001\n";

TEST(ControlCommands, TheLinkOpensTheProgramsAddressOncePerPress) {
    testing::FakeMainWindow window;
    RecordingDesktop desktop;
    // Two presses give two opens of the same address; neither press writes to the window or
    // announces a result.
    run_control_command(ControlCommand::open_website, window, desktop);
    run_control_command(ControlCommand::open_website, window, desktop);
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{website, website}));
    EXPECT_TRUE(window.writes.empty());
    EXPECT_TRUE(desktop.announced.empty());
}

TEST(ControlCommands, TheButtonsRunTheirLookupsAndAnnounceTheirFrame) {
    testing::FakeMainWindow window;
    window.vin = "JN1RZ24S0LX000001";
    window.model_number = "KRLGZ32JASU";
    RecordingDesktop desktop;

    run_control_command(ControlCommand::look_up_vin, window, desktop);
    EXPECT_EQ(window.vin_lines[0], "Manufacturer : Nissan Passenger Vehicle");
    // Only the pressed button's frame is written: the model frame's first line is still empty
    // after the VIN lookup.
    EXPECT_EQ(window.model_lines[0], "");
    EXPECT_EQ(desktop.announced, (std::vector<std::string>{std::string("vin: ") + vin_result}));

    run_control_command(ControlCommand::look_up_model_number, window, desktop);
    EXPECT_EQ(window.model_cells[0], "K");
    ASSERT_EQ(desktop.announced.size(), 2u);
    // Only the heading of the model announcement is checked, with the model number as typed.
    EXPECT_TRUE(desktop.announced[1].starts_with("model: Model number KRLGZ32JASU\n"));
    EXPECT_TRUE(desktop.opened.empty());
    EXPECT_TRUE(desktop.copied.empty());
}

TEST(ControlCommands, CopyPutsTheFramesResultOnTheClipboardAndWritesNothing) {
    testing::FakeMainWindow window;
    window.vin = "JN1RZ24S0LX000001";
    RecordingDesktop desktop;
    run_control_command(ControlCommand::look_up_vin, window, desktop);
    // Typing another code after the lookup changes nothing of what was looked up.
    window.vin = "JN1CZ24";
    // The number of writes before the copy, so the copy can be shown to add none.
    const std::size_t writes = window.writes.size();

    run_control_command(ControlCommand::copy_vin_result, window, desktop);
    // The clipboard gets the result of the lookup made with the full VIN, not anything built from
    // the box's newer text.
    EXPECT_EQ(desktop.copied, (std::vector<std::string>{vin_result}));
    EXPECT_EQ(window.writes.size(), writes);
    // Copying announces nothing: the one announcement is still the lookup's.
    EXPECT_EQ(desktop.announced.size(), 1u);
}

TEST(ControlCommands, NoneDoesNothing) {
    testing::FakeMainWindow window;
    RecordingDesktop desktop;
    run_control_command(ControlCommand::none, window, desktop);
    EXPECT_TRUE(window.writes.empty());
    EXPECT_TRUE(desktop.opened.empty());
    EXPECT_TRUE(desktop.copied.empty());
    EXPECT_TRUE(desktop.announced.empty());
}

} // namespace
} // namespace platewise
