// The Windows program: the main window, shown with the focus in the VIN box; the program
// ends when it has closed.

#include "screens/run_time_error.hpp"
#include "win32/main_window.hpp"
#include "win32/message_loop.hpp"
#include "win32/run_time_error.hpp"
#include "win32/windows_api.hpp"

#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command) {
    // The version 6 common controls that the manifest asks for: the standard controls
    // (labels, text boxes, buttons, frames) with the desktop's visual style.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    int exit_code = 1;
    try {
        platewise::win32::MainWindow window;
        window.show(show_command);
        exit_code = platewise::win32::run_message_loop();
    } catch (...) {
        platewise::win32::end_after_run_time_error();
        exit_code = platewise::run_time_error_exit_status;
    }
    return exit_code;
}
