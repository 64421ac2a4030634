#pragma once

// The program's message loop: runs until the main window has closed, with the dialog keys
// (Tab, Shift+Tab, Enter, the arrow keys) working in every window of the program.

namespace platewise::win32 {

// Returns the program's exit code. After a run-time error it handles no further input.
int run_message_loop();

} // namespace platewise::win32
