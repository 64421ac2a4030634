#pragma once

// Text that reads on a fixed background, whatever colours the desktop uses.
//
// The code cells stand on a fixed light orange but write in the desktop's text colour.
// On a light desktop that is black or nearly so; a dark desktop writes light text, which
// on the light orange cannot be read. A cell keeps the desktop's colour whenever it reads
// on the background, and takes black or white, whichever reads better, when it does not.

#include "screens/window_style.hpp"

namespace platewise {

// The least contrast ratio at which body text counts as readable (WCAG 2 level AA).
inline constexpr double least_text_contrast = 4.5;

// The relative luminance of a colour in sRGB, from 0 (black) to 1 (white), after WCAG 2.
double relative_luminance(Rgb colour);

// The WCAG 2 contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double contrast_ratio(Rgb a, Rgb b);

// The colour to write text on `background`: the desktop's own text colour when it has at
// least least_text_contrast against it, otherwise black or white, whichever has more.
Rgb readable_text_colour(Rgb background, Rgb desktop_text);

} // namespace platewise
