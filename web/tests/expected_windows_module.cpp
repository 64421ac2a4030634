// For the page's tests: what the window descriptions say every frontend shows, in the
// shown-window text, as a WebAssembly module that the tests load in Node.

#include "screens/program_descriptions.hpp"
#include "screens/shown_window.hpp"

#include <string>

extern "C" __attribute__((export_name("expected_shown_windows"))) const char*
expected_shown_windows() {
    static std::string text;
    text.clear();
    for (const platewise::WindowDescription* window : platewise::program_windows)
        text += platewise::format_shown_window(platewise::expected_shown_window(*window), *window);
    return text.c_str();
}
