#pragma once

// The run-time error report (screens/run_time_error.hpp): an exception that escapes an event
// handler stops that handler where it was; what it had written stays written. The report
// is a message box titled "Run-time error" with the exception's text; once it is closed the
// program ends with a failure exit status and handles no further input.

#include <string>

namespace platewise::win32 {

using RunTimeErrorReport = void (*)(const std::wstring& text);

// Shows the report in a task-modal message box.
void show_run_time_error(const std::wstring& text);

// What reports a run-time error: show_run_time_error, unless the program is run under a
// test that records the reports instead.
extern RunTimeErrorReport report_run_time_error;

// Reports the exception that is being handled (call it from inside a catch block), then
// has the message loop end with run_time_error_exit_status. Once a report is made, later
// exceptions are not reported again.
void end_after_run_time_error() noexcept;

// True once a run-time error has been reported: the program is ending.
bool ending_after_run_time_error();

} // namespace platewise::win32
