// The page's WebAssembly module: the lookups, the control and menu commands and the
// shown-window formatter of screens/, run for the page. The page calls the exports below;
// the module calls back into the page through the imports of the "page" module to read an
// entry box, open the web address and show or close windows.

#include "screens/control_commands.hpp"
#include "screens/program_descriptions.hpp"
#include "screens/program_windows.hpp"
#include "screens/shown_window.hpp"
#include "web/page_controls.hpp"
#include "web/shown_window_record.hpp"

#include <cstddef>
#include <string>

#define PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(#name)))
#define PAGE_EXPORT(name) extern "C" __attribute__((export_name(#name)))

extern "C" {
PAGE_IMPORT(read_entry_box)
std::size_t page_read_entry_box(int box, char16_t* units, std::size_t max_units);
PAGE_IMPORT(open_web_address) void page_open_web_address(const char* address, std::size_t length);
PAGE_IMPORT(show_secondary_window) void page_show_secondary_window(int window);
PAGE_IMPORT(close_secondary_window) void page_close_secondary_window(int window);
PAGE_IMPORT(close_main_window) void page_close_main_window();
}

namespace platewise::web {
namespace {

std::size_t read_entry_box(EntryBox box, char16_t* units, std::size_t max_units) {
    return page_read_entry_box(static_cast<int>(box), units, max_units);
}

// Text handed in by the page, and the last text handed out.
std::string input;
std::string output;

// The page announces a lookup's rows itself, from the frame that was written last, and puts
// copied text on the clipboard itself, from the output.
class PageDesktop final : public Desktop {
public:
    void open_web_address(std::string_view address) override {
        page_open_web_address(address.data(), address.size());
    }
    void copy_text(std::string_view text) override { output = text; }
    void announce_result(ResultFrame, std::string_view) override {}
};

PageControls& page_main_window() {
    static PageControls controls(read_entry_box);
    return controls;
}

// The page cannot end its tab: closing the main window puts it back as it opened.
class PageWindows final : public ProgramWindows {
public:
    void show_secondary_window(SecondaryWindowKind window) override {
        page_show_secondary_window(static_cast<int>(window));
    }
    void close_secondary_window(SecondaryWindowKind window) override {
        page_close_secondary_window(static_cast<int>(window));
    }
    void close_main_window() override {
        page_main_window().reset_to_design_state();
        page_close_main_window();
    }
};

const WindowDescription* window_named(std::string_view name) {
    for (const WindowDescription* window : program_windows) {
        if (window->name == name)
            return window;
    }
    return nullptr;
}

} // namespace
} // namespace platewise::web

using namespace platewise;
using namespace platewise::web;

PAGE_EXPORT(run_control_command) void run_control_command(int command) {
    PageDesktop desktop;
    page_main_window().forget_written_frame();
    platewise::run_control_command(static_cast<ControlCommand>(command), page_main_window(),
                                   desktop);
}

PAGE_EXPORT(run_menu_command) void run_menu_command(int command) {
    PageWindows windows;
    platewise::run_menu_command(windows, static_cast<MenuCommand>(command));
}

// The text that a copy command puts on the clipboard; empty for any other command.
PAGE_EXPORT(copied_text) const char* copied_text(int command) {
    PageDesktop desktop;
    output.clear();
    const auto copy = static_cast<ControlCommand>(command);
    if (copy == ControlCommand::copy_vin_result || copy == ControlCommand::copy_model_result)
        platewise::run_control_command(copy, page_main_window(), desktop);
    return output.c_str();
}

// The frame whose lines the last control command wrote, or -1 for none.
PAGE_EXPORT(last_written_frame) int last_written_frame() {
    const auto frame = page_main_window().written_frame();
    return frame ? static_cast<int>(*frame) : -1;
}

PAGE_EXPORT(code_cell_text) const char* code_cell_text(int frame, int row) {
    output = page_main_window().code_cell_text(static_cast<ResultFrame>(frame),
                                               static_cast<std::size_t>(row));
    return output.c_str();
}

PAGE_EXPORT(description_line) const char* description_line(int frame, int row) {
    return page_main_window()
        .description_line(static_cast<ResultFrame>(frame), static_cast<std::size_t>(row))
        .c_str();
}

// Room for `size` bytes of text from the page, read by the next call that takes text.
PAGE_EXPORT(input_buffer) char* input_buffer(std::size_t size) {
    input.assign(size, '\0');
    return input.data();
}

// The shown-window text of the window in the input (shown_window_record.hpp), or the empty
// text when the records are malformed or name no window of the program.
PAGE_EXPORT(format_shown_window) const char* format_shown_window() {
    output.clear();
    if (const auto shown = parse_shown_window_records(input)) {
        if (const WindowDescription* window = window_named(shown->name))
            output = platewise::format_shown_window(*shown, *window);
    }
    return output.c_str();
}
