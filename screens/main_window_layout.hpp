#pragma once

// The main window's layout, as tables in twips. Positions of controls placed on the
// window count from the top-left corner of the client area (below the menu bar);
// positions of controls inside a frame count from the frame's top-left corner.

#include "decoding/model_number.hpp"
#include "screens/program_resources.hpp"
#include "screens/window_style.hpp"

#include <array>
#include <optional>

namespace platewise::main_window_layout {

// The window.
inline constexpr const char* title = "Platewise (For 1990-1996 Cars)";
inline constexpr int client_width = 13020;
inline constexpr int client_height = 5685;
inline constexpr int client_left_on_screen = 1260;
inline constexpr int client_top_on_screen = 2610;
inline constexpr ProgramResource icon = ProgramResource::japan_flag_icon;
inline constexpr WindowFrame frame{
    .resizable = true, .minimize_box = true, .maximize_box = true, .taskbar_button = true};

// Every control that names no font of its own uses the window font.
inline constexpr DesignFont font = window_font;
inline constexpr DesignFont text_box_font{"MS Sans Serif", 9.75, true};
inline constexpr DesignFont legend_marker_font{"MS Sans Serif", 18.0, false};

// The code cells stand on a fixed light orange; everything else has the desktop's colours.
inline constexpr Rgb code_cell_background{255, 224, 192};

using platewise::Control;

// Controls placed directly on the window.
inline constexpr Control vin_prompt{
    "Label100", "Enter Your Nissan 300ZX VIN  (Example : JN1RZ24S0LX000001)", 180, 495, 4695, 195};
inline constexpr Control vin_box{"Text1", "", 180, 855, 3840, 330};
inline constexpr Control vin_button{"Command2", "Get VIN Info", 4545, 855, 1455, 330};
inline constexpr Control vin_frame{
    "Frame1", "Vehicle Identification Number Information", 180, 1305, 6180, 3750};
inline constexpr Control model_prompt{
    "Label21", "Enter Your Nissan 300ZX Model  (Example : KRLGZ32JASU)", 6660, 495, 4380, 195};
inline constexpr Control model_box{"Text2", "", 6660, 855, 3840, 330};
inline constexpr Control model_button{"Command1", "Get Model Info", 10980, 855, 1455, 330};
inline constexpr Control model_frame{"Frame2", "Vehicle Model Number Information", 6660, 1305, 6180,
                                     3750};

// Result rows, in both frames: row n (from 1 at the top) has its top at
// first_row_top + row_pitch * (n - 1).
inline constexpr int first_row_top = 495;
inline constexpr int row_pitch = 270;
inline constexpr int code_cell_left = 585;
inline constexpr int code_cell_width = 705;
inline constexpr int description_line_left = 1485;
inline constexpr int description_line_width = 4005;
inline constexpr int row_height = 195;

constexpr int row_top(int row) {
    return first_row_top + row_pitch * (row - 1);
}

// The model frame's rows from top to bottom, with the finding each row shows. The
// design caption is what the line shows when the window opens; the bare caption is
// what a lookup puts back before decoding. They differ on the transmission row only.
struct ModelRow {
    std::optional<ModelFinding> ModelFindings::*finding;
    const char* code_cell;
    const char* description_line;
    const char* design_caption;
    const char* bare_caption;
};

inline constexpr std::array<ModelRow, 8> model_rows{{
    {&ModelFindings::roof, "Label22", "Label34", "Roof :", "Roof :"},
    {&ModelFindings::engine, "Label31", "Label35", "Engine :", "Engine :"},
    {&ModelFindings::drive, "Label30", "Label36", "Drive :", "Drive :"},
    {&ModelFindings::seats, "Label29", "Label37", "Seat Type :", "Seat Type :"},
    {&ModelFindings::trim, "Label28", "Label38", "Trim :", "Trim :"},
    {&ModelFindings::transmission, "Label27", "Label39", "Transmission Type :", "Transmission :"},
    {&ModelFindings::engine_type, "Label26", "Label40", "Engine Type :", "Engine Type :"},
    {&ModelFindings::country, "Label25", "Label41", "Country :", "Country :"},
}};

// The legend of the model frame: "*" markers beside the rows that may be left blank,
// and one before the legend text.
inline constexpr std::array<Control, 5> legend_markers{{
    {"Label23", "*", 360, 450, 195, 285},
    {"Label33", "*", 360, 1260, 195, 285},
    {"Label43", "*", 360, 1800, 195, 285},
    {"Label42", "*", 360, 2070, 195, 285},
    {"Label24", "*", 765, 2970, 195, 285},
}};
inline constexpr Control legend_text{
    "Label32",
    "Indicates the position may be left blank. The correct information will still be "
    "displayed. Model numbers may be between 8 and 11 characters depending on the vehicle "
    "model.",
    1080,
    2745,
    4020,
    780};

} // namespace platewise::main_window_layout
