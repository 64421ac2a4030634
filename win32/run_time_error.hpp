#pragma once

// The run-time error report: an exception that escapes an event handler stops that handler
// where it was; what it had written stays written. The report is a message box titled
// "Run-time error" with the exception's text, and the program goes on.

#include <exception>

namespace platewise::win32 {

// Reports the exception that is being handled; call it from inside a catch block.
void report_run_time_error() noexcept;

} // namespace platewise::win32
