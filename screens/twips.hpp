#pragma once

// Every position and size in the window tables is in twips (1/1440 inch). This is the one
// place where twips become pixels: 15 twips make one pixel at 96 dots per inch, so at
// 96 dpi every control lands on its laid-out pixel.

namespace platewise::twips {

inline constexpr int per_inch = 1440;
inline constexpr int standard_dots_per_inch = 96;
inline constexpr int per_pixel = per_inch / standard_dots_per_inch;

// Pixels for a length in twips on a screen of the given resolution.
constexpr int to_pixels(int twips, int dots_per_inch = standard_dots_per_inch) {
    return twips * dots_per_inch / per_inch;
}

} // namespace platewise::twips
