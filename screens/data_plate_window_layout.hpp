#pragma once

// The data plate window's layout, as tables in twips. Positions count from the top-left
// corner of the client area.
//
// The boxes do not quite fit together, and the window shows them as they are: Picture1
// starts 30 twips (2 pixels) left of Picture2's right edge, so their borders overlap;
// Picture1 reaches 75 twips (5 pixels) past the client area's right edge and Picture2
// 30 twips (2 pixels) past its bottom edge, and the client area cuts them off there.

#include "screens/program_resources.hpp"
#include "screens/window_style.hpp"

#include <array>

namespace platewise::data_plate_window_layout {

inline constexpr const char* title = "Data Plate Location";
inline constexpr ProgramResource icon = ProgramResource::data_plate_icon;
inline constexpr int client_width = 14415;
inline constexpr int client_height = 7230;
inline constexpr int client_left_on_screen = 420;
inline constexpr int client_top_on_screen = 1665;
inline constexpr WindowFrame frame{
    .resizable = false, .minimize_box = false, .maximize_box = false, .taskbar_button = false};

inline constexpr DesignFont label_font{"MS Sans Serif", 9.75, false};

// A picture box sizes itself to its picture plus its border; width and height are the
// size that this gives.
struct PictureBox {
    const char* name;
    ProgramResource picture;
    int left;
    int top;
    int width;
    int height;
};

// Created in this order; the later one lies on top where they overlap. Picture1 comes
// first in the tab order.
inline constexpr PictureBox engine_bay{"Picture2", ProgramResource::engine_bay_photo, 0, 0, 9660,
                                       7260};
inline constexpr PictureBox close_up{"Picture1", ProgramResource::data_plate_photo, 9630, 0, 4860,
                                     3660};

using Label = Control;

// Word-wrapped texts below the close-up; Label2 tells about Picture1, Label1 about
// Picture2.
inline constexpr std::array<Label, 2> labels{{
    {"Label2",
     "In the picture above, the VIN number is outlined in blue and the model number is "
     "outlined in yellow. The last character in the model number will end in either \"U\", "
     "\"V\" or \"N\".",
     10260, 4095, 3435, 1230},
    {"Label1",
     "In the picture to the left, the data plate is circled in yellow. It is located in front "
     "of the left radiator support bracket.",
     10305, 5805, 3435, 870},
}};

} // namespace platewise::data_plate_window_layout
