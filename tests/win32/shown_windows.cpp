// What the Windows frontend shows of its three windows, read back through the Win32 API and
// Active Accessibility, in the shown-window text that every frontend writes:
//
//   win32_shown_windows OUTPUT_FILE
//
// opens each window of the program at 96 dpi, writes its text to OUTPUT_FILE (the windows in
// the program's order), and ends with status 1 and the first differing lines when the text
// differs from what the descriptions say.

#include "screens/program_descriptions.hpp"
#include "screens/shown_window.hpp"
#include "win32/form.hpp"
#include "win32/text_conversion.hpp"
#include "window_reading.hpp"

#include <commctrl.h>
#include <objbase.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace platewise;

// The windows are only looked at: nothing is pressed.
class NoCommands final : public win32::CommandRouter {
public:
    void run(ControlCommand) override {}
    void run(MenuCommand) override {}
};

void handle_pending_messages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::string shown_text() {
    NoCommands commands;
    std::string text;
    for (const WindowDescription* described : program_windows) {
        win32::Form form(*described, commands);
        form.open();
        handle_pending_messages();
        text += format_shown_window(win32::testing::read_shown_window(form.handle(), *described),
                                    *described);
    }
    return text;
}

std::string expected_text() {
    std::string text;
    for (const WindowDescription* described : program_windows)
        text += format_shown_window(expected_shown_window(*described), *described);
    return text;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Prints the first few lines that differ, with their numbers; returns whether any do.
bool report_differences(const std::string& shown, const std::string& expected) {
    const std::vector<std::string> shown_lines = lines_of(shown);
    const std::vector<std::string> expected_lines = lines_of(expected);
    const std::size_t count = std::max(shown_lines.size(), expected_lines.size());
    int reported = 0;
    for (std::size_t i = 0; i < count && reported < 5; ++i) {
        const std::string& is = i < shown_lines.size() ? shown_lines[i] : std::string();
        const std::string& should = i < expected_lines.size() ? expected_lines[i] : std::string();
        if (is == should)
            continue;
        std::fprintf(stderr, "line %zu shown:    %s\nline %zu expected: %s\n", i + 1, is.c_str(),
                     i + 1, should.c_str());
        ++reported;
    }
    return reported > 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: win32_shown_windows OUTPUT_FILE\n");
        return 2;
    }
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    int status = 0;
    try {
        const std::string shown = shown_text();
        FILE* file = _wfopen(argv[1], L"wb");
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", win32::to_utf8(argv[1]).c_str());
            status = 2;
        } else {
            std::fwrite(shown.data(), 1, shown.size(), file);
            std::fclose(file);
            status = report_differences(shown, expected_text()) ? 1 : 0;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "win32_shown_windows: %s\n", error.what());
        status = 2;
    }
    CoUninitialize();
    return status;
}
