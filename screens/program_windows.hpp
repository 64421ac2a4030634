#pragma once

// The program's three windows as the menu commands and shutdown see them. Each frontend
// implements ProgramWindows; the commands and the close order are written once here.

#include "screens/menu_bar.hpp"

namespace platewise {

enum class SecondaryWindowKind {
    about,      // Form2
    data_plate, // Form3
};

class ProgramWindows {
public:
    virtual ~ProgramWindows() = default;

    // Shows the window modeless and without an owner. Each secondary window is one
    // object for the whole run: when its window is not open it is built anew in its
    // initial state; when it is open (minimized too) that same window comes back
    // restored, in front and active.
    virtual void show_secondary_window(SecondaryWindowKind window) = 0;

    // Closes the window if it is open; otherwise does nothing and shows nothing.
    virtual void close_secondary_window(SecondaryWindowKind window) = 0;

    // Closes the main window; its close hook (main_window_closing) runs within.
    virtual void close_main_window() = 0;
};

// Runs the command of a chosen menu entry. "&Exit" closes the About window, then the data
// plate window, then the main window.
void run_menu_command(ProgramWindows& windows, MenuCommand command);

// The main window's close hook, whatever closes it: closes the About window, then the
// data plate window, so that the program ends with the main window. The close is never
// refused.
void main_window_closing(ProgramWindows& windows);

} // namespace platewise
