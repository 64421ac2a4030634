#pragma once

// Form1, the main window: the VIN area at the left, the model-number area at the right, a
// menu bar above both. Positions of controls on the window count from the top-left corner of
// the client area (below the menu bar); those inside a frame from the frame's corner.

#include "screens/control_kinds.hpp"
#include "screens/result_rows.hpp"

#include <array>
#include <cstddef>

namespace platewise {

namespace main_window {

inline constexpr DesignFont text_box_font{"MS Sans Serif", 9.75, true};
inline constexpr DesignFont legend_marker_font{"MS Sans Serif", 18.0, false};

// The code cells stand on a fixed light orange; everything else has the desktop's colours.
inline constexpr Rgb code_cell_background{255, 224, 192};

inline constexpr std::string_view vin_prompt =
    "Enter Your Nissan 300ZX VIN  (Example : JN1RZ24S0LX000001)";
inline constexpr std::string_view model_prompt =
    "Enter Your Nissan 300ZX Model  (Example : KRLGZ32JASU)";

using namespace control_kinds;

// The context menus of the two frames.
inline constexpr std::array<ContextMenuEntry, 1> vin_frame_menu{{
    {"&Copy", ControlCommand::copy_vin_result},
}};
inline constexpr std::array<ContextMenuEntry, 1> model_frame_menu{{
    {"&Copy", ControlCommand::copy_model_result},
}};

// The controls placed directly on the window.
inline constexpr std::array<ControlDescription, 8> placed_controls{{
    label("Label100", vin_prompt, {180, 495, 4695, 195}, 7),
    text_box("Text1", {180, 855, 3840, 330}, 0, text_box_font, EntryBox::vin, vin_prompt),
    command_button("Command2", "Get VIN Info", {4545, 855, 1455, 330}, 2,
                   ControlCommand::look_up_vin),
    frame("Frame1", "Vehicle Identification Number Information", {180, 1305, 6180, 3750}, 1,
          ResultFrame::vin, vin_frame_menu),
    label("Label21", model_prompt, {6660, 495, 4380, 195}, 26),
    text_box("Text2", {6660, 855, 3840, 330}, 25, text_box_font, EntryBox::model_number,
             model_prompt),
    command_button("Command1", "Get Model Info", {10980, 855, 1455, 330}, 24,
                   ControlCommand::look_up_model_number),
    frame("Frame2", "Vehicle Model Number Information", {6660, 1305, 6180, 3750}, 27,
          ResultFrame::model, model_frame_menu),
}};

// The legend of the model frame: a "*" beside each row whose position may be left blank (its
// top 45 twips above the row's), and one before the legend text.
inline constexpr std::array<ControlDescription, 6> legend{{
    legend_marker("Label23", "Frame2", {360, 450, 195, 285}, 44, legend_marker_font,
                  "May be left blank", "The roof position may be left blank."),
    legend_marker("Label33", "Frame2", {360, 1260, 195, 285}, 47, legend_marker_font,
                  "May be left blank", "The seat type position may be left blank."),
    legend_marker("Label43", "Frame2", {360, 1800, 195, 285}, 49, legend_marker_font,
                  "May be left blank", "The transmission position may be left blank."),
    legend_marker("Label42", "Frame2", {360, 2070, 195, 285}, 48, legend_marker_font,
                  "May be left blank", "The engine type position may be left blank."),
    legend_marker("Label24", "Frame2", {765, 2970, 195, 285}, 45, legend_marker_font,
                  "Marker of positions that may be left blank",
                  "The mark beside the rows whose position may be left blank."),
    [] {
        ControlDescription text =
            label("Label32",
                  "Indicates the position may be left blank. The correct "
                  "information will still be displayed. Model numbers may "
                  "be between 8 and 11 characters depending on the vehicle "
                  "model.",
                  {1080, 2745, 4020, 780}, 46, window_font, ControlColours::standard, true);
        text.parent = "Frame2";
        return text;
    }(),
}};

inline constexpr std::size_t control_count =
    placed_controls.size() + 2 * vin_rows.size() + 2 * model_rows.size() + legend.size();

// Every control in the order it is made: the controls on the window, the VIN rows, the model
// rows, the legend.
constexpr std::array<ControlDescription, control_count> all_controls() {
    std::array<ControlDescription, control_count> controls{};
    std::size_t next = 0;
    for (const ControlDescription& control : placed_controls)
        controls[next++] = control;
    for (std::size_t row = 0; row < vin_rows.size(); ++row) {
        const ResultRow& vin_row = vin_rows[row];
        const int r = static_cast<int>(row);
        controls[next++] = code_cell(vin_row.code_cell.name, "Frame1", ResultFrame::vin, r,
                                     vin_row.code_cell.tab_index);
        controls[next++] =
            description_line(vin_row.description_line.name, "Frame1", ResultFrame::vin, r,
                             vin_row.design_caption, vin_row.description_line.tab_index);
    }
    for (std::size_t row = 0; row < model_rows.size(); ++row) {
        const ResultRow& model_row = model_rows[row].row;
        const int r = static_cast<int>(row);
        controls[next++] = code_cell(model_row.code_cell.name, "Frame2", ResultFrame::model, r,
                                     model_row.code_cell.tab_index);
        controls[next++] =
            description_line(model_row.description_line.name, "Frame2", ResultFrame::model, r,
                             model_row.design_caption, model_row.description_line.tab_index);
    }
    for (const ControlDescription& control : legend)
        controls[next++] = control;
    return controls;
}

inline constexpr std::array<ControlDescription, control_count> controls = all_controls();

} // namespace main_window

inline constexpr WindowDescription main_window_description{
    .name = "Form1",
    .title = "Platewise (For 1990-1996 Cars)",
    .icon = ProgramResource::japan_flag_icon,
    .frame = {.resizable = true,
              .minimize_box = true,
              .maximize_box = true,
              .taskbar_button = true},
    .client = {1260, 2610, 13020, 5685},
    .background = ControlColours::standard,
    .font = window_font,
    .role = AccessibleRole::window,
    .controls = main_window::controls,
    .menu_bar = menu_bar,
};

} // namespace platewise
