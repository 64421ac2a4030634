// What the Windows frontend shows of its three windows, read back through the Win32 API and
// Active Accessibility, in the shown-window text that every frontend writes:
//
//   win32_shown_windows OUTPUT_FILE
//
// opens each window of the program at 96 dpi, writes its text to OUTPUT_FILE (the windows in
// the program's order), then types each pair of compared typed texts into the real main
// window's entry boxes, presses both lookup buttons and writes what its code cells and
// description lines show (screens/compared_lookups.hpp). It ends with status 1 and the first
// differing lines when the text differs from what the descriptions and the lookups say.

#include "screens/compared_lookups.hpp"
#include "screens/program_descriptions.hpp"
#include "screens/shown_window.hpp"
#include "win32/control_ids.hpp"
#include "win32/form.hpp"
#include "win32/main_window.hpp"
#include "win32/text_conversion.hpp"
#include "window_reading.hpp"

#include <commctrl.h>
#include <objbase.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <sstream>
#include <stdexcept>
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

HWND control_in(HWND window, std::string_view name) {
    const HWND control = GetDlgItem(window, win32::control_id(name));
    if (!control)
        throw std::runtime_error("the main window has no " + std::string(name));
    return control;
}

// Types each pair of compared_lookups into the real main window's entry boxes, presses the
// VIN button and then the model button, and writes what the code cells and description lines
// show then. One window for all pairs: each lookup starts from what the one before left.
std::string shown_lookup_results() {
    win32::MainWindow main_window;
    main_window.show();
    handle_pending_messages();
    const HWND window = main_window.handle();
    const LookupControls names = compared_lookup_controls();
    const HWND vin_box = control_in(window, names.vin_box);
    const HWND model_box = control_in(window, names.model_box);
    const HWND vin_button = control_in(window, names.vin_button);
    const HWND model_button = control_in(window, names.model_button);
    std::string text;
    for (const TypedCodes& codes : compared_lookups) {
        win32::set_window_text(vin_box, codes.vin);
        win32::set_window_text(model_box, codes.model_number);
        SendMessageW(vin_button, BM_CLICK, 0, 0);
        handle_pending_messages();
        SendMessageW(model_button, BM_CLICK, 0, 0);
        handle_pending_messages();
        std::vector<std::string> captions;
        for (const std::string_view name : compared_result_controls())
            captions.push_back(win32::to_utf8(win32::testing::text_of(control_in(window, name))));
        text += format_lookup_results(codes, captions);
    }
    return text;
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
    return text + shown_lookup_results();
}

std::string expected_text() {
    std::string text;
    for (const WindowDescription* described : program_windows)
        text += format_shown_window(expected_shown_window(*described), *described);
    return text + expected_lookup_results();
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
