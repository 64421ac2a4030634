#pragma once

// Form3, the data plate window: where the data plate sits on the car, and where the VIN and
// the model number stand on it. Two photographs and two texts; nothing in the window does
// anything.
//
// The boxes do not quite fit together, and the window shows them as they are: Picture1
// starts 30 twips (2 pixels) left of Picture2's right edge, so their borders overlap;
// Picture1 reaches 75 twips (5 pixels) past the client area's right edge and Picture2
// 30 twips (2 pixels) past its bottom edge, and the client area cuts them off there.

#include "screens/control_kinds.hpp"

#include <array>

namespace platewise {

namespace data_plate_window {

using namespace control_kinds;

inline constexpr DesignFont label_font{"MS Sans Serif", 9.75, false};

constexpr ControlDescription explanation(std::string_view name, std::string_view caption,
                                         TwipsBox box, int tab_index) {
    return label(name, caption, box, tab_index, label_font, ControlColours::button_face, true);
}

// A picture box is its picture plus its border: 644 x 484 and 324 x 244 pixels at 96 dpi.
// Picture1 is made last of the two, so the close-up lies on top where the borders overlap;
// it comes first in the tab order.
inline constexpr std::array<ControlDescription, 4> controls{{
    picture("Picture2", ProgramResource::engine_bay_photo, {0, 0, 9660, 7260}, 1,
            "Engine bay photograph",
            "The engine bay of a red 300ZX with the bonnet open, seen from above the front of "
            "the car. The data plate, a small light-coloured plate in front of the left radiator "
            "support bracket, is at the left edge a little below the middle, circled in yellow."),
    picture("Picture1", ProgramResource::data_plate_photo, {9630, 0, 4860, 3660}, 0,
            "Data plate photograph",
            "The data plate seen square-on. The 17-character VIN is outlined in blue; the model "
            "number at the start of the line below it, ending in the letter U, is outlined in "
            "yellow."),
    explanation("Label2",
                "In the picture above, the VIN number is outlined in blue and the model number "
                "is outlined in yellow. The last character in the model number will end in "
                "either \"U\", \"V\" or \"N\".",
                {10260, 4095, 3435, 1230}, 3),
    explanation("Label1",
                "In the picture to the left, the data plate is circled in yellow. It is located "
                "in front of the left radiator support bracket.",
                {10305, 5805, 3435, 870}, 2),
}};

// A screen reader reads each photograph with the text about it: the close-up first, as
// Tab takes them.
inline constexpr std::array<std::string_view, 4> reading_order{"Picture1", "Label2", "Picture2",
                                                               "Label1"};

} // namespace data_plate_window

inline constexpr WindowDescription data_plate_window_description{
    .name = "Form3",
    .title = "Data Plate Location",
    .icon = ProgramResource::data_plate_icon,
    .frame = {.resizable = false,
              .minimize_box = false,
              .maximize_box = false,
              .taskbar_button = false},
    .client = {420, 1665, 14415, 7230},
    .background = ControlColours::button_face,
    .font = window_font,
    .role = AccessibleRole::dialog,
    .controls = data_plate_window::controls,
    .menu_bar = {},
    .reading_order = data_plate_window::reading_order,
};

} // namespace platewise
