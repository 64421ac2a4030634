// Writes Windows icon files with 16-colour images (4 bits per pixel) and a 1-bit
// transparency mask, the classic BMP-in-ICO layout, and optionally full-colour images after
// them (32 bits per pixel with alpha; PNG at 256 pixels). Qt's own writer makes no such icons.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>

#include <array>
#include <vector>

namespace pictures {

using Palette16 = std::array<QRgb, 16>;

// One square icon image: a palette index per pixel, row by row from the top, and a
// transparency flag per pixel. Transparent pixels are written with index 0.
struct IconImage {
    int size = 0;
    Palette16 palette{};
    std::vector<unsigned char> index;
    std::vector<bool> transparent;
};

// Turns an ARGB image into palette indices: pixels with alpha below 128 become transparent,
// the others take the nearest palette colour, after 4x4 ordered dithering that shifts each
// channel by up to +-ditherSpread/2 (0: none). Index 0 is kept for transparent pixels and
// never chosen for opaque ones.
IconImage quantise(const QImage& argb, const Palette16& palette, int ditherSpread);

// The complete .ico file holding the images in the given order.
QByteArray icoFile(const std::vector<IconImage>& images);

// The same with full-colour square images after the 16-colour ones: bitmaps with an alpha
// channel below 256 pixels, and at 256 pixels the image as PNG, exactly as pngFile makes it.
QByteArray icoFile(const std::vector<IconImage>& images, const std::vector<QImage>& fullColour);

// The image as a PNG file.
QByteArray pngFile(const QImage& image);

// The image as ARGB again, for the PNG copies and for checking by eye.
QImage toImage(const IconImage& icon);

} // namespace pictures
