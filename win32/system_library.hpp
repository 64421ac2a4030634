#pragma once

// Functions of Windows' own libraries loaded when first needed rather than when the program
// starts: the shell (for the web address) and COM (for the photographs) cost the program's
// start-up a good part of its time when it imports them.

#include "win32/system_error.hpp"
#include "win32/windows_api.hpp"

namespace platewise::win32 {

// The function `name` of the system library `library` (such as L"shell32.dll"), loaded from
// the system folder only, and kept loaded for the rest of the run. Throws std::system_error
// when the library or the function cannot be found.
template <class Function>
Function system_function(const wchar_t* library, const char* name) {
    const HMODULE module =
        checked(LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), "LoadLibraryExW");
    const FARPROC function = checked(GetProcAddress(module, name), "GetProcAddress");
    // Through the generic function type, which converts to any other without a warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(function));
}

} // namespace platewise::win32
