#pragma once

// The result rows of the main window's two frames, from top to bottom: which labels show
// each row, and what its description line says before any lookup. Row n (from 1 at the
// top) stands at first_row_top + row_pitch * (n - 1) in its frame.

#include "decoding/model_number.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace platewise {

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

// A label and its tab index.
struct NamedLabel {
    std::string_view name;
    int tab_index;
};

// The design caption is what the line shows when the window opens; the bare caption is what
// a lookup puts back before decoding.
struct ResultRow {
    NamedLabel code_cell;
    NamedLabel description_line;
    std::string_view design_caption;
    std::string_view bare_caption;
};

// Row k shows VIN field k + 1.
inline constexpr std::array<ResultRow, 10> vin_rows{{
    {{"Label1", 23}, {"Label11", 4}, "Manufacturer :", "Manufacturer :"},
    {{"Label2", 14}, {"Label12", 5}, "Engine Type :", "Engine Type :"},
    {{"Label3", 15}, {"Label13", 6}, "Vehicle Line :", "Vehicle Line :"},
    {{"Label4", 16}, {"Label14", 3}, "Model Change :", "Model Change :"},
    {{"Label5", 17}, {"Label15", 8}, "Body Type :", "Body Type :"},
    {{"Label6", 18}, {"Label16", 9}, "Restraint System :", "Restraint System :"},
    {{"Label7", 19}, {"Label17", 10}, "Check Digit :", "Check Digit :"},
    {{"Label8", 20}, {"Label18", 11}, "Model Year :", "Model Year :"},
    {{"Label9", 21}, {"Label19", 12}, "Manufacturer Plant :", "Manufacturer Plant :"},
    {{"Label10", 22}, {"Label20", 13}, "Vehicle Serial Number :", "Vehicle Serial Number :"},
}};

// The model rows, each with the finding it shows. The code cells are numbered from the
// bottom up, apart from Label22 in the top row. Only the transmission row's bare caption
// differs from its design caption.
struct ModelRow {
    ResultRow row;
    std::optional<ModelFinding> ModelFindings::*finding;
};

inline constexpr std::array<ModelRow, 8> model_rows{{
    {{{"Label22", 28}, {"Label34", 42}, "Roof :", "Roof :"}, &ModelFindings::roof},
    {{{"Label31", 35}, {"Label35", 41}, "Engine :", "Engine :"}, &ModelFindings::engine},
    {{{"Label30", 34}, {"Label36", 40}, "Drive :", "Drive :"}, &ModelFindings::drive},
    {{{"Label29", 33}, {"Label37", 43}, "Seat Type :", "Seat Type :"}, &ModelFindings::seats},
    {{{"Label28", 32}, {"Label38", 39}, "Trim :", "Trim :"}, &ModelFindings::trim},
    {{{"Label27", 31}, {"Label39", 38}, "Transmission Type :", "Transmission :"},
     &ModelFindings::transmission},
    {{{"Label26", 30}, {"Label40", 37}, "Engine Type :", "Engine Type :"},
     &ModelFindings::engine_type},
    {{{"Label25", 29}, {"Label41", 36}, "Country :", "Country :"}, &ModelFindings::country},
}};

} // namespace platewise
