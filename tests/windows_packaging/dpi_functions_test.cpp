// The DPI functions that platewise.exe looks up rather than imports, on each Windows it
// claims: Windows 10 1607 and later (the functions found, as the system has them), Windows
// 8.1 (only the monitor's DPI, from shcore.dll) and Windows 7 and 8 (nothing found, the
// system's DPI throughout). The functions' absence is made by the lookup the tests give.

#include "win32/dpi_functions.hpp"
#include "win32/system_library.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using platewise::win32::DpiFunctions;
using platewise::win32::optional_system_function;
using platewise::win32::system_dpi;

// Every name resolves to null, so DpiFunctions must use its fallbacks for all three functions.
FARPROC nothing_found(const wchar_t*, const char*) {
    return nullptr;
}

// Only GetDpiForMonitor reaches the real lookup, from the library the caller names, so the set
// matches what Windows 8.1 offers.
FARPROC only_monitor_dpi(const wchar_t* library, const char* name) {
    return std::string_view(name) == "GetDpiForMonitor" ? optional_system_function(library, name)
                                                        : nullptr;
}

class DpiFunctionsTest : public testing::Test {
protected:
    void SetUp() override {
        // A plain top-level STATIC window, never shown, gives window_dpi a real HWND to ask about.
        window_ = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override {
        // The null check matters because TearDown still runs when the ASSERT in SetUp has stopped
        // the test.
        if (window_ != nullptr)
            DestroyWindow(window_);
    }

    HWND window_ = nullptr;
};

TEST_F(DpiFunctionsTest, FoundTheyAreTheSystemsOwn) {
    const DpiFunctions functions(optional_system_function);
    EXPECT_EQ(functions.window_dpi(window_), GetDpiForWindow(window_));
    for (const UINT dpi : {96u, 144u, 192u}) {
        EXPECT_EQ(functions.system_metric(SM_CXICON, dpi), GetSystemMetricsForDpi(SM_CXICON, dpi));
        RECT ours{10, 20, 110, 70};
        RECT theirs = ours;
        // Both rectangles start equal and are changed in place, so EqualRect compares the two
        // whole results.
        ASSERT_TRUE(functions.adjust_window_rect(&ours, WS_OVERLAPPEDWINDOW, TRUE, 0, dpi));
        ASSERT_TRUE(AdjustWindowRectExForDpi(&theirs, WS_OVERLAPPEDWINDOW, TRUE, 0, dpi));
        EXPECT_TRUE(EqualRect(&ours, &theirs)) << dpi << " dpi";
    }
}

TEST_F(DpiFunctionsTest, OnWindows8Point1TheMonitorsDpiStandsIn) {
    const DpiFunctions functions(only_monitor_dpi);
    // Without the real function, only_monitor_dpi would return null, and this test would quietly
    // follow the Windows 7 path instead.
    ASSERT_NE(optional_system_function(L"shcore.dll", "GetDpiForMonitor"), nullptr);
    // At one monitor, its DPI is the system's.
    EXPECT_EQ(functions.window_dpi(window_), system_dpi());
}

TEST_F(DpiFunctionsTest, OnWindows7TheSystemsDpiStandsIn) {
    const DpiFunctions functions(nothing_found);
    EXPECT_EQ(functions.window_dpi(window_), system_dpi());
}

// A DPI and its ratio to 96: 120 dpi is 5/4, 144 is 3/2, 192 is 2/1.
struct Scale {
    UINT dpi;
    int numerator;
    int denominator;
};

class ScaledMetrics : public DpiFunctionsTest, public testing::WithParamInterface<Scale> {};

// Without the per-monitor functions, the system's measures are scaled from the system's DPI.
TEST_P(ScaledMetrics, FromTheSystemsDpi) {
    // The expected values are scaled from 96, so on any other system DPI they would be wrong
    // rather than failing clearly.
    ASSERT_EQ(system_dpi(), 96u) << "the scales below assume a system at 96 dpi";
    const Scale scale = GetParam();
    const DpiFunctions functions(nothing_found);
    // Integer multiply-then-divide truncates. A 32-pixel metric at 120 dpi gives 32 * 5 / 4 = 40.
    for (const int index : {SM_CXICON, SM_CXSMICON, SM_CXCURSOR})
        EXPECT_EQ(functions.system_metric(index, scale.dpi),
                  GetSystemMetrics(index) * scale.numerator / scale.denominator)
            << "metric " << index;

    const RECT client{10, 20, 110, 70};
    RECT system = client;
    ASSERT_TRUE(AdjustWindowRectEx(&system, WS_OVERLAPPEDWINDOW, TRUE, 0));
    RECT ours = client;
    ASSERT_TRUE(functions.adjust_window_rect(&ours, WS_OVERLAPPEDWINDOW, TRUE, 0, scale.dpi));
    // MulDiv rounds to nearest, unlike the metric check above: a 7-pixel border at 5/4 is 8.75,
    // which gives 9.
    const auto at_dpi = [&](long border) {
        return MulDiv(static_cast<int>(border), scale.numerator, scale.denominator);
    };
    // Each border is the gap between the client rectangle and the adjusted one. Left and top grow
    // outward, so they are subtracted the other way from right and bottom.
    EXPECT_EQ(client.left - ours.left, at_dpi(client.left - system.left));
    EXPECT_EQ(client.top - ours.top, at_dpi(client.top - system.top));
    EXPECT_EQ(ours.right - client.right, at_dpi(system.right - client.right));
    EXPECT_EQ(ours.bottom - client.bottom, at_dpi(system.bottom - client.bottom));
}

INSTANTIATE_TEST_SUITE_P(Dpi, ScaledMetrics,
                         testing::Values(Scale{96, 1, 1}, Scale{120, 5, 4}, Scale{144, 3, 2},
                                         Scale{192, 2, 1}),
                         [](const testing::TestParamInfo<Scale>& info) {
                             // Names the cases "96dpi", "120dpi", "144dpi" and "192dpi".
                             return std::to_string(info.param.dpi) + "dpi";
                         });

} // namespace
