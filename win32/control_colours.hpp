#pragma once

// The colours of the descriptions on Windows: what a static control writes in and stands
// on (the answer to WM_CTLCOLORSTATIC), and a window's background.

#include "screens/window_description.hpp"
#include "win32/windows_api.hpp"

namespace platewise::win32 {

struct SolidColours {
    COLORREF text;
    COLORREF background;
};

// Standard controls and the button face both stand on the button face in the button text
// colour, as controls on a window of the desktop's standard background do; a code cell on
// its fixed light orange, in the desktop's window text colour where that reads on it.
SolidColours solid_colours(ControlColours colours);

// The system colour (COLOR_...) of a window's background.
int background_colour(ControlColours colours);

COLORREF to_colorref(Rgb colour);
Rgb to_rgb(COLORREF colour);

} // namespace platewise::win32
