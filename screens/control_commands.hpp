#pragma once

// The commands behind the controls: what a button or the web address does when it is
// pressed. Each frontend routes a control's press to run_control_command.

#include "screens/main_window_controls.hpp"

#include <string_view>

namespace platewise {

enum class ControlCommand {
    none,
    look_up_vin,          // "Get VIN Info"
    look_up_model_number, // "Get Model Info"
    open_website,         // the About window's web address
};

// Opens a web address in the user's browser, without waiting for it and without a message
// when it cannot.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    virtual void open_web_address(std::string_view address) = 0;
};

// Runs a control's command. The web address opened is the program's constant, whatever the
// link shows.
void run_control_command(ControlCommand command, MainWindowControls& main_window,
                         WebBrowser& browser);

} // namespace platewise
