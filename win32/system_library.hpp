#pragma once

// Functions of Windows' own libraries loaded when first needed rather than when the program
// starts: the shell (for the web address) and COM (for the photographs) cost the program's
// start-up a good part of its time when it imports them.

#include "win32/system_error.hpp"
#include "win32/windows_api.hpp"

namespace platewise::win32 {

// A function found by GetProcAddress as the function type it is.
template <class Function>
Function function_cast(FARPROC function) {
    // Through the generic function type, which converts to any other without a warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(function));
}

// The function `name` of the system library `library` (such as L"shell32.dll"), loaded from
// the system folder only, and kept loaded for the rest of the run. Throws std::system_error
// when the library or the function cannot be found.
template <class Function>
Function system_function(const wchar_t* library, const char* name) {
    const HMODULE module =
        checked(LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), "LoadLibraryExW");
    return function_cast<Function>(checked(GetProcAddress(module, name), "GetProcAddress"));
}

// The same for a function that older Windows lack: null when the library or the function
// cannot be found.
inline FARPROC optional_system_function(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    if (module == nullptr)
        module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module == nullptr ? nullptr : GetProcAddress(module, name);
}

} // namespace platewise::win32
