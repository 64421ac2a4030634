#pragma once

// The main window, drawn from its description, with the program's windows and commands
// around it: the lookups reach its entry boxes and result rows through the descriptions'
// handles, the menu commands open and close the secondary windows, and whatever closes it
// closes them too and ends the program.

#include "screens/main_window_controls.hpp"
#include "screens/program_windows.hpp"
#include "win32/command_router.hpp"
#include "win32/form.hpp"
#include "win32/secondary_window.hpp"
#include "win32/windows_desktop.hpp"

#include <array>
#include <vector>

namespace platewise::win32 {

class MainWindow : public Form, private MainWindowControls, private ProgramWindows {
public:
    // Builds the window, hidden.
    MainWindow();
    ~MainWindow() override;

    // Shows the window with the focus in its first tab stop, the VIN box.
    void show(int show_command = SW_SHOWNORMAL);

protected:
    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;

private:
    // ProgramWindows, for the menu commands and the close hook.
    void show_secondary_window(SecondaryWindowKind window) override;
    void close_secondary_window(SecondaryWindowKind window) override;
    void close_main_window() override;
    SecondaryWindow& secondary_window(SecondaryWindowKind window);

    // MainWindowControls, for the lookups.
    std::string typed_text(EntryBox box, std::size_t count) const override;
    std::string code_cell_text(ResultFrame frame, std::size_t row) const override;
    void show_code_cell_text(ResultFrame frame, std::size_t row, std::string_view text) override;
    void show_description_line(ResultFrame frame, std::size_t row, std::string_view text) override;
    std::string description_line_text(ResultFrame frame, std::size_t row) const override;

    // The windows of the controls that the lookups use, found by their handles.
    void find_lookup_controls();
    HWND entry_box(EntryBox box) const;
    HWND result_control(ControlKind kind, ResultFrame frame, std::size_t row) const;

    WindowsDesktop desktop_;
    ProgramCommands commands_;
    struct ResultControl {
        ControlKind kind;
        ResultFrame frame;
        std::size_t row;
        HWND window;
    };
    std::vector<std::pair<EntryBox, HWND>> entry_boxes_;
    std::vector<ResultControl> result_controls_;
    SecondaryWindow about_window_;
    SecondaryWindow data_plate_window_;
};

} // namespace platewise::win32
