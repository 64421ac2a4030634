#include "win32/main_window.hpp"

#include "decoding/vin.hpp"
#include "screens/lookups.hpp"
#include "screens/main_window_layout.hpp"
#include "screens/readable_text.hpp"
#include "win32/control_ids.hpp"
#include "win32/system_error.hpp"
#include "win32/text_conversion.hpp"

#include <algorithm>

namespace platewise::win32 {

namespace layout = main_window_layout;

namespace {

// The box of a control placed directly on the window.
TwipsBox box_of(const layout::Control& control) {
    return {control.left, control.top, control.width, control.height};
}

// The box of a control inside a frame, from the client area's corner.
TwipsBox box_in(const layout::Control& frame, int left, int top, int width, int height) {
    return {frame.left + left, frame.top + top, width, height};
}

constexpr DWORD single_line_label = SS_LEFTNOWORDWRAP | SS_NOPREFIX;
// No length limit: the most an edit control takes.
constexpr LPARAM no_length_limit = 0x7FFFFFFE;

COLORREF to_colorref(Rgb colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

Rgb to_rgb(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

} // namespace

MainWindow::MainWindow()
    : Form({main_window_class, layout::title, layout::frame, layout::icon,
            layout::client_left_on_screen, layout::client_top_on_screen, layout::client_width,
            layout::client_height}),
      about_window_([] { return std::make_unique<AboutWindow>(); }), data_plate_window_([this] {
          return std::make_unique<DataPlateWindow>(taskbarless_owner_.handle());
      }) {
    code_cell_brush_ =
        checked(CreateSolidBrush(to_colorref(layout::code_cell_background)), "CreateSolidBrush");
    create_window(nullptr, build_menu_bar());
    build_vin_area();
    build_model_area();

    // Tab runs Text1, Command2, Command1, Text2 and back to Text1, in the order of the
    // controls: Text2 goes after Command1. Labels and frames take no focus.
    checked(SetWindowPos(model_box_, control(layout::model_button.name), 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE),
            "SetWindowPos");
    set_focus_control(vin_box_);
}

MainWindow::~MainWindow() {
    // The secondary windows and the hidden owner go first, as members; then the window.
    DeleteObject(code_cell_brush_);
}

void MainWindow::show(int show_command) {
    ShowWindow(handle(), show_command);
    UpdateWindow(handle());
    SetForegroundWindow(handle());
    SetFocus(vin_box_);
}

HWND MainWindow::build_entry_area(const layout::Control& prompt, const layout::Control& box,
                                  const layout::Control& button, const layout::Control& frame) {
    add_control(L"STATIC", prompt.name, prompt.caption, single_line_label, 0, box_of(prompt),
                layout::font);
    const HWND text_box =
        add_control(L"EDIT", box.name, box.caption, WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL,
                    WS_EX_CLIENTEDGE, box_of(box), layout::text_box_font);
    SendMessageW(text_box, EM_SETLIMITTEXT, no_length_limit, 0);
    add_control(L"BUTTON", button.name, button.caption, WS_TABSTOP | BS_PUSHBUTTON, 0,
                box_of(button), layout::font);
    add_control(L"BUTTON", frame.name, frame.caption, BS_GROUPBOX, 0, box_of(frame), layout::font);
    return text_box;
}

void MainWindow::build_vin_area() {
    const DesignFont& font = layout::font;
    const layout::Control& frame = layout::vin_frame;
    vin_box_ = build_entry_area(layout::vin_prompt, layout::vin_box, layout::vin_button, frame);
    for (const VinField& field : vin_fields) {
        const int top = layout::row_top(field.number);
        const auto row = static_cast<std::size_t>(field.number - 1);
        vin_cells_[row] = add_control(
            L"STATIC", field.code_cell, "", single_line_label, 0,
            box_in(frame, layout::code_cell_left, top, layout::code_cell_width, layout::row_height),
            font);
        vin_lines_[row] =
            add_control(L"STATIC", field.description_line, field.bare_caption, single_line_label, 0,
                        box_in(frame, layout::description_line_left, top,
                               layout::description_line_width, layout::row_height),
                        font);
    }
}

void MainWindow::build_model_area() {
    const DesignFont& font = layout::font;
    const layout::Control& frame = layout::model_frame;
    model_box_ =
        build_entry_area(layout::model_prompt, layout::model_box, layout::model_button, frame);
    for (std::size_t row = 0; row < layout::model_rows.size(); ++row) {
        const layout::ModelRow& model_row = layout::model_rows[row];
        const int top = layout::row_top(static_cast<int>(row) + 1);
        model_cells_[row] = add_control(
            L"STATIC", model_row.code_cell, "", single_line_label, 0,
            box_in(frame, layout::code_cell_left, top, layout::code_cell_width, layout::row_height),
            font);
        model_lines_[row] = add_control(L"STATIC", model_row.description_line,
                                        model_row.design_caption, single_line_label, 0,
                                        box_in(frame, layout::description_line_left, top,
                                               layout::description_line_width, layout::row_height),
                                        font);
    }
    for (const layout::Control& marker : layout::legend_markers) {
        add_control(L"STATIC", marker.name, marker.caption, single_line_label, 0,
                    box_in(frame, marker.left, marker.top, marker.width, marker.height),
                    layout::legend_marker_font);
    }
    const layout::Control& legend = layout::legend_text;
    add_control(L"STATIC", legend.name, legend.caption, SS_LEFT | SS_NOPREFIX, 0,
                box_in(frame, legend.left, legend.top, legend.width, legend.height), font);
}

bool MainWindow::is_code_cell(HWND control) const {
    return std::find(vin_cells_.begin(), vin_cells_.end(), control) != vin_cells_.end() ||
           std::find(model_cells_.begin(), model_cells_.end(), control) != model_cells_.end();
}

HBRUSH MainWindow::colour_static(HWND control, HDC dc) {
    if (!is_code_cell(control))
        return Form::colour_static(control, dc);
    // The fixed light orange, with the theme's window text where it is readable on it.
    const Rgb text =
        readable_text_colour(layout::code_cell_background, to_rgb(GetSysColor(COLOR_WINDOWTEXT)));
    SetTextColor(dc, to_colorref(text));
    SetBkColor(dc, to_colorref(layout::code_cell_background));
    return code_cell_brush_;
}

HWND MainWindow::focused_button() const {
    const HWND focus = GetFocus();
    if (!focus || !IsChild(handle(), focus))
        return nullptr;
    const auto code = SendMessageW(focus, WM_GETDLGCODE, 0, 0);
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) ? focus : nullptr;
}

LRESULT MainWindow::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wparam);
        if (lparam == 0 && HIWORD(wparam) == 0) {
            // A menu entry (or IDOK and IDCANCEL of the dialog keys, which run nothing).
            run_menu_command(*this, menu_command(id));
        } else if (HIWORD(wparam) == BN_CLICKED) {
            if (id == control_id(layout::vin_button.name))
                look_up_vin(*this);
            else if (id == control_id(layout::model_button.name))
                look_up_model_number(*this);
        }
        return 0;
    }
    case DM_GETDEFID:
        // No default button: Enter presses the button that has the focus, and nothing
        // while a text box has it.
        if (const HWND button = focused_button())
            return MAKELRESULT(GetDlgCtrlID(button), DC_HASDEFID);
        return 0;
    case WM_CLOSE:
        // Whatever closes the main window closes the secondary windows too, so that the
        // program ends with it. The close is never refused.
        main_window_closing(*this);
        checked(DestroyWindow(handle()), "DestroyWindow");
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return default_handling(message, wparam, lparam);
    }
}

HMENU MainWindow::build_menu_bar() const {
    const HMENU bar = checked(CreateMenu(), "CreateMenu");
    for (const MenuTitle& title : menu_bar) {
        const std::wstring caption = to_wide(title.title.caption);
        if (title.items.empty()) {
            // A title without a menu is a command on the bar itself.
            checked(AppendMenuW(bar, MF_STRING, menu_entry_id(title.title.name), caption.c_str()),
                    "AppendMenuW");
            continue;
        }
        const HMENU menu = checked(CreatePopupMenu(), "CreatePopupMenu");
        for (const MenuEntry& item : title.items) {
            if (item.separator) {
                checked(AppendMenuW(menu, MF_SEPARATOR, 0, nullptr), "AppendMenuW");
            } else {
                checked(AppendMenuW(menu, MF_STRING, menu_entry_id(item.name),
                                    to_wide(item.caption).c_str()),
                        "AppendMenuW");
            }
        }
        checked(AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), caption.c_str()),
                "AppendMenuW");
    }
    return bar;
}

HWND MainWindow::code_cell(ResultFrame frame, std::size_t row) const {
    return frame == ResultFrame::vin ? vin_cells_.at(row) : model_cells_.at(row);
}

HWND MainWindow::description_line(ResultFrame frame, std::size_t row) const {
    return frame == ResultFrame::vin ? vin_lines_.at(row) : model_lines_.at(row);
}

std::string MainWindow::typed_text(EntryBox box, std::size_t count) const {
    return window_text(box == EntryBox::vin ? vin_box_ : model_box_, count);
}

std::string MainWindow::code_cell_text(ResultFrame frame, std::size_t row) const {
    return window_text(code_cell(frame, row));
}

void MainWindow::show_code_cell_text(ResultFrame frame, std::size_t row, std::string_view text) {
    set_window_text(code_cell(frame, row), text);
}

void MainWindow::show_description_line(ResultFrame frame, std::size_t row, std::string_view text) {
    set_window_text(description_line(frame, row), text);
}

SecondaryWindow& MainWindow::secondary_window(SecondaryWindowKind window) {
    return window == SecondaryWindowKind::about ? about_window_ : data_plate_window_;
}

void MainWindow::show_secondary_window(SecondaryWindowKind window) {
    secondary_window(window).show();
}

void MainWindow::close_secondary_window(SecondaryWindowKind window) {
    secondary_window(window).close();
}

void MainWindow::close_main_window() {
    SendMessageW(handle(), WM_CLOSE, 0, 0);
}

} // namespace platewise::win32
