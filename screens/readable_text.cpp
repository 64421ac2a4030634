/*
 * Computes WCAG 2 luminance and contrast for sRGB colours, and picks a text colour that reads on a
 * given background.
 */
#include "screens/readable_text.hpp"

#include <algorithm>
#include <cmath>

namespace platewise {

namespace {

// One sRGB channel, 0 to 255, as linear light from 0 to 1.
double linear(unsigned char channel) {
    const double value = channel / 255.0;
    // Below 0.04045 the curve is linear: channel 10 gives 0.0392 / 12.92, about 0.003.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};

} // namespace

double relative_luminance(Rgb colour) {
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

double contrast_ratio(Rgb a, Rgb b) {
    const double first = relative_luminance(a);
    const double second = relative_luminance(b);
    // The added 0.05 keeps black from dividing by zero: black on white gives 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Rgb readable_text_colour(Rgb background, Rgb desktop_text) {
    if (contrast_ratio(desktop_text, background) >= least_text_contrast)
        return desktop_text;
    // On a tie, black is chosen.
    return contrast_ratio(black, background) >= contrast_ratio(white, background) ? black : white;
}

} // namespace platewise
