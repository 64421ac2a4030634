/*
 * Maps menu commands onto a frontend's ProgramWindows, and closes the About window and then the
 * data plate window ahead of the main window.
 */
#include "screens/program_windows.hpp"

namespace platewise {

void run_menu_command(ProgramWindows& windows, MenuCommand command) {
    switch (command) {
    case MenuCommand::none:
        break;
    case MenuCommand::exit:
        // The hook runs again inside close_main_window, where both windows are already shut and
        // closing them does nothing.
        main_window_closing(windows);
        windows.close_main_window();
        break;
    case MenuCommand::show_data_plate_location:
        windows.show_secondary_window(SecondaryWindowKind::data_plate);
        break;
    case MenuCommand::show_about:
        windows.show_secondary_window(SecondaryWindowKind::about);
        break;
    }
}

void main_window_closing(ProgramWindows& windows) {
    windows.close_secondary_window(SecondaryWindowKind::about);
    windows.close_secondary_window(SecondaryWindowKind::data_plate);
}

} // namespace platewise
