/*
 * Builds the main window from its description, then indexes its placed controls so that the
 * lookups can reach entry boxes and result rows by their description handles instead of by window.
 * The constructor gives the desktop and the command router this window, and gives both secondary
 * window holders the same router. Text goes in and out through the UTF-8 conversion helpers. A
 * handle with no matching control throws std::out_of_range. Closing always takes the WM_CLOSE
 * path: the secondary windows close first, then the window is destroyed and the quit message is
 * posted.
 */
#include "win32/main_window.hpp"

#include "screens/program_descriptions.hpp"
#include "win32/system_error.hpp"
#include "win32/text_conversion.hpp"

#include <stdexcept>

namespace platewise::win32 {

MainWindow::MainWindow()
    : Form(main_window_description, commands_), desktop_(*this), commands_(*this, *this, desktop_),
      about_window_(secondary_window_description(SecondaryWindowKind::about), commands_),
      data_plate_window_(secondary_window_description(SecondaryWindowKind::data_plate), commands_) {
    // The controls must be placed before find_lookup_controls can read them from controls().
    build();
    find_lookup_controls();
}

MainWindow::~MainWindow() = default;

void MainWindow::show(int show_command) {
    ShowWindow(handle(), show_command);
    UpdateWindow(handle());
    SetForegroundWindow(handle());
    // The focus is set only after the window is shown and in front, so that the first tab stop
    // really gets it.
    SetFocus(focus_control());
}

// Text boxes are indexed by their entry handle. Any other control with a result_row of 0 or more
// is indexed by kind, frame and row. Controls with a negative result_row are left out.
void MainWindow::find_lookup_controls() {
    for (const PlacedControl& placed : controls()) {
        const ControlDescription& control = *placed.description;
        if (control.kind == ControlKind::text_box) {
            entry_boxes_.emplace_back(control.entry, placed.window);
        } else if (control.result_row >= 0) {
            result_controls_.push_back({control.kind, control.result_frame,
                                        static_cast<std::size_t>(control.result_row),
                                        placed.window});
        }
    }
}

// This is a linear search in placement order, so if two boxes share an entry handle, the first one
// placed wins.
HWND MainWindow::entry_box(EntryBox box) const {
    for (const auto& [entry, window] : entry_boxes_) {
        if (entry == box)
            return window;
    }
    throw std::out_of_range("no such entry box");
}

// All three of kind, frame and row must match. For example, a description line and a code cell in
// the same frame and row are told apart only by kind.
HWND MainWindow::result_control(ControlKind kind, ResultFrame frame, std::size_t row) const {
    for (const ResultControl& control : result_controls_) {
        if (control.kind == kind && control.frame == frame && control.row == row)
            return control.window;
    }
    throw std::out_of_range("no such result row");
}

LRESULT MainWindow::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CLOSE:
        // Whatever closes the main window closes the secondary windows too, so that the
        // program ends with it. The close is never refused.
        main_window_closing(*this);
        // If DestroyWindow fails, checked throws std::system_error, and the window stays open.
        checked(DestroyWindow(handle()), "DestroyWindow");
        return 0;
    case WM_DESTROY:
        // The 0 becomes the WM_QUIT wParam, which run_message_loop returns as the exit code.
        PostQuitMessage(0);
        return 0;
    default:
        return default_handling(message, wparam, lparam);
    }
}

// count limits how many characters are read from the box, not just how many are returned.
std::string MainWindow::typed_text(EntryBox box, std::size_t count) const {
    return window_text(entry_box(box), count);
}

std::string MainWindow::code_cell_text(ResultFrame frame, std::size_t row) const {
    return window_text(result_control(ControlKind::code_cell, frame, row));
}

void MainWindow::show_code_cell_text(ResultFrame frame, std::size_t row, std::string_view text) {
    set_window_text(result_control(ControlKind::code_cell, frame, row), text);
}

void MainWindow::show_description_line(ResultFrame frame, std::size_t row, std::string_view text) {
    set_window_text(result_control(ControlKind::description_line, frame, row), text);
}

std::string MainWindow::description_line_text(ResultFrame frame, std::size_t row) const {
    return window_text(result_control(ControlKind::description_line, frame, row));
}

SecondaryWindow& MainWindow::secondary_window(SecondaryWindowKind window) {
    // Every kind other than about maps to the data plate window.
    return window == SecondaryWindowKind::about ? about_window_ : data_plate_window_;
}

void MainWindow::show_secondary_window(SecondaryWindowKind window) {
    secondary_window(window).show();
}

void MainWindow::close_secondary_window(SecondaryWindowKind window) {
    secondary_window(window).close();
}

void MainWindow::close_main_window() {
    // SendMessageW handles WM_CLOSE before returning, so the secondary windows are closed and the
    // main window destroyed by the time this returns.
    SendMessageW(handle(), WM_CLOSE, 0, 0);
}

} // namespace platewise::win32
