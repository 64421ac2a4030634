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
    copy_vin_result,      // the VIN frame's result as text, onto the clipboard
    copy_model_result,    // the model frame's result as text, onto the clipboard
};

// What the commands ask of the desktop around the windows; each frontend gives its own.
class Desktop {
public:
    virtual ~Desktop() = default;
    // Opens a web address in the user's browser, without waiting for it and without a
    // message when it cannot.
    virtual void open_web_address(std::string_view address) = 0;
    // Puts plain text on the clipboard: UTF-8, each line ended by "\n".
    virtual void copy_text(std::string_view text) = 0;
    // Has screen readers speak what a lookup has just shown in a frame, without moving the
    // keyboard focus. The text is result_text() of that frame.
    virtual void announce_result(ResultFrame frame, std::string_view text) = 0;
};

// Runs a control's command. The web address opened is the program's constant, whatever the
// link shows. A lookup is followed by the announcement of its frame's result.
void run_control_command(ControlCommand command, MainWindowControls& main_window, Desktop& desktop);

} // namespace platewise
