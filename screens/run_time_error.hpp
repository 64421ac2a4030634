#pragma once

// The run-time error report, the same in every frontend: an exception that escapes an event
// handler stops that handler where it was (what it had written stays written), the report
// shows the exception's text under this title, and once it is closed the program ends with
// a failure exit status, handling no further input.

#include <utility>

namespace platewise {

inline constexpr const char* run_time_error_title = "Run-time error";

// The report's text for an exception that carries none of its own.
inline constexpr const char* unknown_error_text = "Unknown error";

inline constexpr int run_time_error_exit_status = 1;

// Only the first failure of a run is reported: the report waits for the user in an event
// loop of its own, where a second failure may come, and the program is ending anyway.
class RunTimeErrorReports {
public:
    // True for the first failure, false for every later one.
    bool report_this_one() noexcept { return !std::exchange(reported_, true); }
    bool any_reported() const noexcept { return reported_; }

private:
    bool reported_ = false;
};

} // namespace platewise
