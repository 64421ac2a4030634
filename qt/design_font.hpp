#pragma once

// The windows are drawn in "MS Sans Serif", a font that Linux machines do not have.
// The program carries its own stand-in, Liberation Sans, compiled in as a resource, and
// narrows it slightly so that its widths come close to the original's: every caption
// then fits the box it was laid out for, the same on every machine. It carries only the
// characters of ISO 8859-1, which hold every text of the program's own, under the name
// "Platewise Sans" (tools/subset-fonts.sh); characters beyond them, typed into a box,
// come from the system's fonts.

#include "screens/window_style.hpp"

#include <QFont>

namespace platewise {

// The typeface at the given point size; points become pixels at 96 dots per inch,
// as the window geometry does.
QFont design_font(double points, bool bold = false);

// The stand-in for a font of the window tables.
QFont design_font(const DesignFont& font);

// Registers the embedded stand-in font with Qt. Safe to call more than once; the
// first call of design_font() makes it too.
void register_design_fonts();

} // namespace platewise
