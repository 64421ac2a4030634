// The commands behind the buttons and the web address, as every frontend routes them.

#include "screens/control_commands.hpp"
#include "screens/website.hpp"

#include "fake_main_window.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platewise {
namespace {

class RecordingBrowser : public WebBrowser {
public:
    void open_web_address(std::string_view address) override { opened.emplace_back(address); }
    std::vector<std::string> opened;
};

TEST(ControlCommands, TheLinkOpensTheProgramsAddressOncePerPress) {
    testing::FakeMainWindow window;
    RecordingBrowser browser;
    run_control_command(ControlCommand::open_website, window, browser);
    run_control_command(ControlCommand::open_website, window, browser);
    EXPECT_EQ(browser.opened, (std::vector<std::string>{website, website}));
    EXPECT_TRUE(window.writes.empty());
}

TEST(ControlCommands, TheButtonsRunTheirLookups) {
    testing::FakeMainWindow window;
    window.vin = "JN1RZ24S0LX000001";
    window.model_number = "KRLGZ32JASU";
    RecordingBrowser browser;

    run_control_command(ControlCommand::look_up_vin, window, browser);
    EXPECT_EQ(window.vin_lines[0], "Manufacturer : Nissan Passenger Vehicle");
    EXPECT_EQ(window.model_lines[0], "");

    run_control_command(ControlCommand::look_up_model_number, window, browser);
    EXPECT_EQ(window.model_cells[0], "K");
    EXPECT_TRUE(browser.opened.empty());
}

TEST(ControlCommands, NoneDoesNothing) {
    testing::FakeMainWindow window;
    RecordingBrowser browser;
    run_control_command(ControlCommand::none, window, browser);
    EXPECT_TRUE(window.writes.empty());
    EXPECT_TRUE(browser.opened.empty());
}

} // namespace
} // namespace platewise
