/*
 * Dispatches a control's command: the lookups write into the main window, after which the desktop
 * is asked to announce the result text read back from that window; the other commands hand the
 * website constant or a frame's result text to the desktop.
 */
#include "screens/control_commands.hpp"

#include "screens/lookups.hpp"
#include "screens/result_text.hpp"
#include "screens/website.hpp"

namespace platewise {

void run_control_command(ControlCommand command, MainWindowControls& main_window,
                         Desktop& desktop) {
    switch (command) {
    // A control without a command does nothing.
    case ControlCommand::none:
        break;
    case ControlCommand::look_up_vin:
        look_up_vin(main_window);
        // Announced after the lookup so that result_text reads the captions it has just written.
        desktop.announce_result(ResultFrame::vin, result_text(main_window, ResultFrame::vin));
        break;
    case ControlCommand::look_up_model_number:
        look_up_model_number(main_window);
        desktop.announce_result(ResultFrame::model, result_text(main_window, ResultFrame::model));
        break;
    case ControlCommand::open_website:
        desktop.open_web_address(website);
        break;
    case ControlCommand::copy_vin_result:
        desktop.copy_text(result_text(main_window, ResultFrame::vin));
        break;
    case ControlCommand::copy_model_result:
        desktop.copy_text(result_text(main_window, ResultFrame::model));
        break;
    }
}

} // namespace platewise
