#include "win32/run_time_error.hpp"

#include "win32/text_conversion.hpp"

#include <string>

namespace platewise::win32 {

void report_run_time_error() noexcept {
    std::wstring text = L"Unknown error";
    try {
        throw;
    } catch (const std::exception& error) {
        try {
            text = to_wide(error.what());
        } catch (...) {
            text = L"Run-time error";
        }
    } catch (...) {
    }
    MessageBoxW(nullptr, text.c_str(), L"Run-time error", MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

} // namespace platewise::win32
