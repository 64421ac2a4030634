#include "screens/control_commands.hpp"

#include "screens/lookups.hpp"
#include "screens/website.hpp"

namespace platewise {

void run_control_command(ControlCommand command, MainWindowControls& main_window,
                         WebBrowser& browser) {
    switch (command) {
    case ControlCommand::none:
        break;
    case ControlCommand::look_up_vin:
        look_up_vin(main_window);
        break;
    case ControlCommand::look_up_model_number:
        look_up_model_number(main_window);
        break;
    case ControlCommand::open_website:
        browser.open_web_address(website);
        break;
    }
}

} // namespace platewise
