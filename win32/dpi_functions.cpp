/*
 * Holds four optional DPI functions found by name through the given lookup; each call tries the
 * newest one and falls back when it is missing. window_dpi tries the window's own DPI, then its
 * nearest monitor's, then the screen's. The metric and frame functions scale results measured at
 * the system DPI by dpi / system_dpi when the per-DPI versions are absent. dpi_functions builds
 * one instance on first use and keeps it.
 */
#include "win32/dpi_functions.hpp"

#include "win32/system_library.hpp"

namespace platewise::win32 {

namespace {

// GetDpiForMonitor's MDT_EFFECTIVE_DPI: the DPI that the user's scaling asks for.
constexpr int effective_dpi = 0;

// Scales a size measured at the system DPI to `dpi`, and MulDiv rounds the result: 17 pixels at a
// system DPI of 96 become 17 * 144 / 96 = 25.5, rounded to 26, at 144.
int scaled(int pixels, UINT dpi) {
    return MulDiv(pixels, static_cast<int>(dpi), static_cast<int>(system_dpi()));
}

} // namespace

// The monitor function is looked up only when GetDpiForWindow is missing, because window_dpi never
// reaches it otherwise.
DpiFunctions::DpiFunctions(Lookup lookup)
    : get_dpi_for_window_(
          function_cast<GetDpiForWindowFunction>(lookup(L"user32.dll", "GetDpiForWindow"))),
      get_system_metrics_for_dpi_(function_cast<GetSystemMetricsForDpiFunction>(
          lookup(L"user32.dll", "GetSystemMetricsForDpi"))),
      adjust_window_rect_ex_for_dpi_(function_cast<AdjustWindowRectExForDpiFunction>(
          lookup(L"user32.dll", "AdjustWindowRectExForDpi"))) {
    // Only Windows 8.1 and Windows 10 before 1607 need the shell's function.
    if (get_dpi_for_window_ == nullptr)
        get_dpi_for_monitor_ =
            function_cast<GetDpiForMonitorFunction>(lookup(L"shcore.dll", "GetDpiForMonitor"));
}

UINT DpiFunctions::window_dpi(HWND window) const {
    if (get_dpi_for_window_ != nullptr)
        return get_dpi_for_window_(window);
    UINT x = 0;
    UINT y = 0;
    // A failed call, or a monitor that reports a DPI of zero, falls through to the system's DPI.
    if (get_dpi_for_monitor_ != nullptr &&
        SUCCEEDED(get_dpi_for_monitor_(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST),
                                       effective_dpi, &x, &y)) &&
        x != 0)
        return x;
    return system_dpi();
}

int DpiFunctions::system_metric(int index, UINT dpi) const {
    if (get_system_metrics_for_dpi_ != nullptr)
        return get_system_metrics_for_dpi_(index, dpi);
    return scaled(GetSystemMetrics(index), dpi);
}

BOOL DpiFunctions::adjust_window_rect(RECT* rect, DWORD style, BOOL menu, DWORD ex_style,
                                      UINT dpi) const {
    if (adjust_window_rect_ex_for_dpi_ != nullptr)
        return adjust_window_rect_ex_for_dpi_(rect, style, menu, ex_style, dpi);
    // The frame at the system's DPI, each side scaled.
    RECT frame = *rect;
    if (!AdjustWindowRectEx(&frame, style, menu, ex_style))
        return FALSE;
    // Each side's frame thickness, the gap between the client rectangle and the adjusted one, is
    // scaled on its own: a caption 23 pixels tall at a system DPI of 96 becomes 46 at 192.
    rect->left -= scaled(rect->left - frame.left, dpi);
    rect->top -= scaled(rect->top - frame.top, dpi);
    rect->right += scaled(frame.right - rect->right, dpi);
    rect->bottom += scaled(frame.bottom - rect->bottom, dpi);
    return TRUE;
}

const DpiFunctions& dpi_functions() {
    static const DpiFunctions functions(optional_system_function);
    return functions;
}

UINT system_dpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = screen == nullptr ? 0 : GetDeviceCaps(screen, LOGPIXELSX);
    if (screen != nullptr)
        ReleaseDC(nullptr, screen);
    // A screen that cannot be read, or that reports no DPI, counts as USER_DEFAULT_SCREEN_DPI.
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

} // namespace platewise::win32
