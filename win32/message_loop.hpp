#pragma once

// The program's message loop: runs until the main window has closed, with the dialog keys
// (Tab, Shift+Tab, Enter, the arrow keys) working in every window of the program.

#include "win32/windows_api.hpp"

namespace platewise::win32 {

// What the loop sends a window, before the control that has the focus sees them, when Ctrl+C
// or Ctrl+Insert is pressed in it: the window answers TRUE when it has copied something of
// its own, and the keys then go no further.
inline constexpr UINT copy_keys_message = WM_APP + 1;

// Whether a message is Ctrl+C or Ctrl+Insert going down (without Alt, which with Ctrl is
// AltGr on many keyboards), by the keys' state when it was sent.
bool is_copy_keys(const MSG& message);

// What the loop does with a message before dispatching it: the copy keys, then the dialog
// keys of its window. Returns true when the message has been handled.
bool handle_window_keys(MSG& message);

// Returns the program's exit code. After a run-time error it handles no further input.
int run_message_loop();

} // namespace platewise::win32
