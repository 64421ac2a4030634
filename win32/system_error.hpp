#pragma once

// A failed call of the window system raises the program's run-time error: a
// std::system_error with the call's name and the system's own error text.

#include "win32/windows_api.hpp"

namespace platewise::win32 {

[[noreturn]] void throw_last_error(const char* call);

// Returns `result` unless it is null or false, in which case it throws as above.
template <class T>
T checked(T result, const char* call) {
    if (!result)
        throw_last_error(call);
    return result;
}

} // namespace platewise::win32
