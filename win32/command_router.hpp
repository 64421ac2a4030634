#pragma once

// Where the windows send what the user chose: the command of a pressed control (a button,
// the web address) and the command of a chosen menu entry. The program's router runs them
// on the main window's controls, the desktop and the program's windows; a test may route
// them elsewhere.

#include "screens/control_commands.hpp"
#include "screens/main_window_controls.hpp"
#include "screens/menu_bar.hpp"
#include "screens/program_windows.hpp"

namespace platewise::win32 {

class CommandRouter {
public:
    virtual ~CommandRouter() = default;
    virtual void run(ControlCommand command) = 0;
    virtual void run(MenuCommand command) = 0;
};

class ProgramCommands final : public CommandRouter {
public:
    ProgramCommands(MainWindowControls& main_window, ProgramWindows& windows, Desktop& desktop)
        : main_window_(main_window), windows_(windows), desktop_(desktop) {}

    void run(ControlCommand command) override {
        run_control_command(command, main_window_, desktop_);
    }
    void run(MenuCommand command) override { run_menu_command(windows_, command); }

private:
    MainWindowControls& main_window_;
    ProgramWindows& windows_;
    Desktop& desktop_;
};

} // namespace platewise::win32
