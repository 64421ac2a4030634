#pragma once

// The per-monitor DPI functions of Windows 10 1607 (GetDpiForWindow, GetSystemMetricsForDpi,
// AdjustWindowRectExForDpi), looked up when first needed rather than imported, so that the
// program also starts on Windows 7, 8 and 8.1, which its manifest lists. Where they are
// missing, the monitor's DPI (GetDpiForMonitor, Windows 8.1) or else the system's DPI stands
// in, and sizes measured at the system's DPI are scaled to the one asked for.

#include "win32/windows_api.hpp"

namespace platewise::win32 {

class DpiFunctions {
public:
    // Finds a function by its library's file name and its own name; null when missing.
    using Lookup = FARPROC (*)(const wchar_t* library, const char* name);

    // The functions that `lookup` finds: the system's own through optional_system_function
    // (system_library.hpp).
    explicit DpiFunctions(Lookup lookup);

    // The DPI that the window is drawn at.
    UINT window_dpi(HWND window) const;
    // GetSystemMetrics' value `index` at `dpi`.
    int system_metric(int index, UINT dpi) const;
    // AdjustWindowRectEx at `dpi`: the window rectangle around the client rectangle `rect`.
    BOOL adjust_window_rect(RECT* rect, DWORD style, BOOL menu, DWORD ex_style, UINT dpi) const;

private:
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
    using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

    GetDpiForWindowFunction get_dpi_for_window_ = nullptr;
    GetSystemMetricsForDpiFunction get_system_metrics_for_dpi_ = nullptr;
    AdjustWindowRectExForDpiFunction adjust_window_rect_ex_for_dpi_ = nullptr;
    GetDpiForMonitorFunction get_dpi_for_monitor_ = nullptr;
};

// The system's DPI functions, looked up on first use.
const DpiFunctions& dpi_functions();

// The system's DPI, as Windows before 10 1607 scales everything to.
UINT system_dpi();

} // namespace platewise::win32
