#pragma once

// The main window: the VIN and model-number entry boxes, their buttons, the two frames of
// result rows and the menu bar. The lookups and the menu commands are the program's own
// (screens/); this window builds the controls and hands their events over.

#include "screens/main_window_controls.hpp"
#include "screens/main_window_layout.hpp"
#include "screens/program_windows.hpp"
#include "win32/about_window.hpp"
#include "win32/data_plate_window.hpp"
#include "win32/form.hpp"
#include "win32/hidden_owner.hpp"
#include "win32/secondary_window.hpp"

#include <array>

namespace platewise::win32 {

inline constexpr wchar_t main_window_class[] = L"PlatewiseForm1";

class MainWindow : public Form, private MainWindowControls, private ProgramWindows {
public:
    // Builds the window, hidden.
    MainWindow();
    ~MainWindow() override;

    // Shows the window with the focus in the VIN box.
    void show(int show_command = SW_SHOWNORMAL);

protected:
    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;
    HBRUSH colour_static(HWND control, HDC dc) override;

private:
    HMENU build_menu_bar() const;
    // The prompt, text box, button and frame of one lookup; returns the text box.
    HWND build_entry_area(const main_window_layout::Control& prompt,
                          const main_window_layout::Control& box,
                          const main_window_layout::Control& button,
                          const main_window_layout::Control& frame);
    void build_vin_area();
    void build_model_area();
    bool is_code_cell(HWND control) const;
    HWND focused_button() const;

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

    HWND code_cell(ResultFrame frame, std::size_t row) const;
    HWND description_line(ResultFrame frame, std::size_t row) const;

    HBRUSH code_cell_brush_ = nullptr;
    HWND vin_box_ = nullptr;
    HWND model_box_ = nullptr;
    std::array<HWND, 10> vin_cells_{};
    std::array<HWND, 10> vin_lines_{};
    std::array<HWND, 8> model_cells_{};
    std::array<HWND, 8> model_lines_{};

    HiddenOwner taskbarless_owner_;
    SecondaryWindow about_window_;
    SecondaryWindow data_plate_window_;
};

} // namespace platewise::win32
