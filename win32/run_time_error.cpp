/*
 * Reports the first exception that reaches the top level, then posts the quit message with the
 * failure status. The report uses the text of the exception's what(), or unknown_error_text for
 * anything else, and goes through the replaceable report_run_time_error. reports.report_this_one()
 * decides whether a given call reports at all.
 */
#include "win32/run_time_error.hpp"

#include "screens/run_time_error.hpp"
#include "win32/text_conversion.hpp"

#include <exception>

namespace platewise::win32 {

namespace {

RunTimeErrorReports reports;

std::wstring text_of_current_exception() {
    try {
        // Rethrowing the exception that is being handled lets its type be tested; this works only
        // when called inside a catch block.
        throw;
    } catch (const std::exception& error) {
        try {
            return to_wide(error.what());
        } catch (...) {
        }
    } catch (...) {
    }
    return to_wide(unknown_error_text);
}

} // namespace

void show_run_time_error(const std::wstring& text) {
    MessageBoxW(nullptr, text.c_str(), to_wide(run_time_error_title).c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

RunTimeErrorReport report_run_time_error = show_run_time_error;

void end_after_run_time_error() noexcept {
    if (!reports.report_this_one())
        return;
    try {
        report_run_time_error(text_of_current_exception());
    } catch (...) {
    }
    // The quit is posted even if the report itself threw.
    PostQuitMessage(run_time_error_exit_status);
}

bool ending_after_run_time_error() {
    return reports.any_reported();
}

} // namespace platewise::win32
