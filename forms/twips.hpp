#pragma once

// Window geometry is written in twips (1/1440 inch), the unit the layout tables use,
// and becomes Qt's logical pixels only here: 15 twips make one logical pixel
// (96 dots per inch). Qt's high-DPI scaling takes it from there.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platewise::twips {

inline constexpr int per_pixel = 15;

constexpr int to_pixels(int twips) {
    return twips / per_pixel;
}

constexpr QPoint point(int left, int top) {
    return {to_pixels(left), to_pixels(top)};
}

constexpr QSize size(int width, int height) {
    return {to_pixels(width), to_pixels(height)};
}

constexpr QRect rect(int left, int top, int width, int height) {
    return {point(left, top), size(width, height)};
}

} // namespace platewise::twips
