#pragma once

// The page's style sheet for a window description: where each control stands, its font and
// colours. At least desktop_width wide, every control stands at its box (15 twips to one CSS
// pixel, as at 96 dpi). On a narrower screen a window wider than narrowest_screen lets its
// controls flow: the side-by-side columns of its client area stand one below the other, each
// column's controls from top to bottom, and a frame's controls row by row, so that nothing
// needs a sideways scroll.

#include "screens/window_description.hpp"

#include <string>

namespace platewise::web {

inline constexpr int desktop_width = 880;
inline constexpr int narrowest_screen = 360;

// Whether the window's controls flow on a narrow screen.
bool flows_on_narrow_screens(const WindowDescription& window);

// CSS pixels for a font size in points.
double css_pixels(double points);

std::string window_layout_css(const WindowDescription& window);

} // namespace platewise::web
