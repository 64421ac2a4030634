#pragma once

// Registering the program's own window classes, each once per run.

#include "win32/windows_api.hpp"

namespace platewise::win32 {

// Registers a window class of the running program with the normal arrow pointer, unless it
// is registered already. Throws std::system_error when it cannot.
void register_window_class(const wchar_t* name, WNDPROC procedure, HBRUSH background = nullptr);

} // namespace platewise::win32
