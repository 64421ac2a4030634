/*
 * Turns GetLastError's code into a std::system_error whose message joins the call's name with the
 * system's own text for that code.
 */
#include "win32/system_error.hpp"

#include <system_error>

namespace platewise::win32 {

void throw_last_error(const char* call) {
    const DWORD error = GetLastError();
    throw std::system_error(static_cast<int>(error), std::system_category(), call);
}

} // namespace platewise::win32
