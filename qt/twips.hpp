#pragma once

// Twips of the window tables as Qt geometry, in logical pixels (96 dots per inch); Qt's
// high-DPI scaling takes it from there.

#include "screens/twips.hpp"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platewise::twips {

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
