/*
 * Turns square images into Windows ICO files. quantise maps an ARGB image onto a 16-colour
 * IconImage, using ordered dithering and a weighted nearest-colour search, and marks pixels with
 * alpha below 128 as transparent. icoFile writes a 6-byte header, then one 16-byte directory entry
 * per image, then the image data in the same order: 4-bit bitmaps first, then full-colour images,
 * which are 32-bit bitmaps or PNG at 256 pixels and above. pngFile encodes any QImage as PNG, and
 * toImage rebuilds a viewable QImage from an IconImage. Every multi-byte field is written
 * little-endian.
 */
#include "ico_writer.hpp"

#include <QBuffer>

#include <algorithm>

#include <limits>
#include <stdexcept>

namespace pictures {

namespace {

// Keeps only the low 16 bits of value and writes the low byte first.
void put16(QByteArray& out, int value) {
    const auto v = static_cast<quint16>(value);
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

// Writes the low 32 bits little-endian, so any larger value wraps.
void put32(QByteArray& out, long long value) {
    const auto v = static_cast<quint32>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.append(static_cast<char>((v >> shift) & 0xFF));
    }
}

// Bytes in one row of a 4-bit colour bitmap or of a 1-bit mask, padded to 4 bytes.
int xorStride(int size) {
    // Example for size 16: 64 bits round up to 2 words, giving 8 bytes; size 24 gives 96 bits, so
    // 12 bytes.
    return ((size * 4 + 31) / 32) * 4;
}
// Example: sizes 16 and 24 both fit in one 32-bit word, giving 4 bytes a row.
int andStride(int size) {
    return ((size + 31) / 32) * 4;
}

// Must equal the length bitmap() produces for the same icon, with the palette writing 16 four-byte
// entries; for size 16 that is 40 + 64 + (8 + 4) * 16 = 296.
int imageBytes(const IconImage& icon) {
    return 40 + 16 * 4 + (xorStride(icon.size) + andStride(icon.size)) * icon.size;
}

QByteArray bitmap(const IconImage& icon) {
    const int n = icon.size;
    QByteArray out;
    // BITMAPINFOHEADER: the height counts the colour bitmap and the mask together.
    put32(out, 40);
    put32(out, n);
    // Twice the width because the colour rows and the mask rows are stacked.
    put32(out, 2 * n);
    put16(out, 1); // planes
    put16(out, 4); // bits per pixel
    put32(out, 0); // no compression
    // Image size field: colour rows plus mask rows; 192 bytes for size 16.
    put32(out, (xorStride(n) + andStride(n)) * n);
    put32(out, 0);  // horizontal resolution
    put32(out, 0);  // vertical resolution
    put32(out, 16); // colours used
    put32(out, 0);  // important colours: all
    for (const QRgb c : icon.palette) {
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append('\0');
    }
    // Colour bitmap, bottom row first, two pixels a byte, the left one in the high half.
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(xorStride(n), '\0');
        for (int x = 0; x < n; ++x) {
            const auto i = static_cast<std::size_t>(y * n + x);
            // Transparent pixels are written as index 0, and the mask hides them; quantise never
            // gives index 0 to an opaque pixel.
            const int value = icon.transparent[i] ? 0 : icon.index[i] & 0x0F;
            // Example: x = 3 lands in byte 1, in the low half.
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? value << 4 : value));
        }
        out.append(row);
    }
    // Mask, bottom row first, one bit a pixel, the leftmost in the highest bit; 1 = transparent.
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(andStride(n), '\0');
        for (int x = 0; x < n; ++x) {
            if (icon.transparent[static_cast<std::size_t>(y * n + x)]) {
                // Example: x = 10 sets bit 0x20 of byte 1.
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
    return out;
}

// A full-colour image as an icon holds it: a 32-bit bitmap (with the mask for programs that
// ignore alpha: set where the pixel is wholly transparent), or PNG at 256 pixels.
QByteArray fullColourImage(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int n = argb.width();
    if (argb.height() != n) {
        throw std::invalid_argument("icon images are square");
    }
    // Large images are stored whole as PNG, with no BITMAPINFOHEADER.
    if (n >= 256) {
        return pngFile(argb);
    }
    QByteArray out;
    put32(out, 40);
    put32(out, n);
    put32(out, 2 * n);
    put16(out, 1);  // planes
    put16(out, 32); // bits per pixel
    put32(out, 0);  // no compression
    // Rows of 32-bit pixels are already multiples of 4 bytes, so only the mask needs padding.
    put32(out, (4 * n + andStride(n)) * n);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (int y = n - 1; y >= 0; --y) {
        for (int x = 0; x < n; ++x) {
            const QRgb p = argb.pixel(x, y);
            out.append(static_cast<char>(qBlue(p)));
            out.append(static_cast<char>(qGreen(p)));
            out.append(static_cast<char>(qRed(p)));
            out.append(static_cast<char>(qAlpha(p)));
        }
    }
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(andStride(n), '\0');
        for (int x = 0; x < n; ++x) {
            // Only fully transparent pixels get a mask bit; partly transparent pixels rely on
            // their alpha byte.
            if (qAlpha(argb.pixel(x, y)) == 0) {
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
    return out;
}

// Example: a red difference of 10 alone gives 300; the largest result, 9 * 255 * 255, still fits
// in an int.
int distance2(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // Weighted so that errors in green, to which the eye is most sensitive, count most.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

} // namespace

// Scans in top-to-bottom row order; the ordered-dither offset depends only on the pixel's position
// modulo 4.
IconImage quantise(const QImage& argb, const Palette16& palette, int ditherSpread) {
    static constexpr int bayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    if (argb.width() != argb.height()) {
        throw std::invalid_argument("icon images are square");
    }
    const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
    IconImage icon;
    icon.size = src.width();
    icon.palette = palette;
    const auto count = static_cast<std::size_t>(icon.size * icon.size);
    icon.index.assign(count, 0);
    // Every pixel starts transparent with index 0, so skipped pixels need no further writes.
    icon.transparent.assign(count, true);
    for (int y = 0; y < icon.size; ++y) {
        for (int x = 0; x < icon.size; ++x) {
            const QRgb p = src.pixel(x, y);
            const auto i = static_cast<std::size_t>(y * icon.size + x);
            if (qAlpha(p) < 128) {
                continue;
            }
            int r = qRed(p);
            int g = qGreen(p);
            int b = qBlue(p);
            if (ditherSpread > 0) {
                // Bayer values 0..15 map to -15..15 before scaling; with spread 32, value 0 gives
                // -15, and with spread 16 it gives -240 / 32 = -7, since division truncates.
                const int offset = (2 * bayer[y % 4][x % 4] - 15) * ditherSpread / 32;
                r = std::clamp(r + offset, 0, 255);
                g = std::clamp(g + offset, 0, 255);
                b = std::clamp(b + offset, 0, 255);
            }
            const QRgb want = qRgb(r, g, b);
            // The search starts at 1, leaving index 0 for transparency; the strict comparison
            // keeps the lower index on ties.
            int best = 1;
            int bestDistance = std::numeric_limits<int>::max();
            for (int k = 1; k < 16; ++k) {
                const int d = distance2(want, palette[static_cast<std::size_t>(k)]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = k;
                }
            }
            icon.index[i] = static_cast<unsigned char>(best);
            icon.transparent[i] = false;
        }
    }
    return icon;
}

QByteArray icoFile(const std::vector<IconImage>& images) {
    return icoFile(images, {});
}

QByteArray icoFile(const std::vector<IconImage>& images, const std::vector<QImage>& fullColour) {
    // Full-colour images are encoded first so their byte counts are known when the directory is
    // written.
    std::vector<QByteArray> large;
    for (const QImage& image : fullColour) {
        large.push_back(fullColourImage(image));
    }
    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // type: icon
    put16(out, static_cast<int>(images.size() + large.size()));
    // Data begins after the header and all entries; for example, three images give 6 + 48 = 54.
    long long offset = 6 + 16 * static_cast<long long>(images.size() + large.size());
    const auto entry = [&](int size, int colours, int bits, long long bytes) {
        // The directory holds width and height in one byte each, so 256 and above is stored as 0.
        out.append(static_cast<char>(size >= 256 ? 0 : size));
        out.append(static_cast<char>(size >= 256 ? 0 : size));
        out.append(static_cast<char>(colours));
        out.append('\0'); // reserved
        put16(out, 1);    // planes
        put16(out, bits);
        put32(out, bytes);
        // Each entry records the running offset and then advances it, so the data below must
        // follow the same order as the entries.
        put32(out, offset);
        offset += bytes;
    };
    for (const IconImage& icon : images) {
        entry(icon.size, 16, 4, imageBytes(icon));
    }
    for (std::size_t i = 0; i < large.size(); ++i) {
        // Width alone serves as the size, because fullColourImage has already rejected non-square
        // images.
        entry(fullColour[i].width(), 0, 32, large[i].size());
    }
    for (const IconImage& icon : images) {
        out.append(bitmap(icon));
    }
    for (const QByteArray& image : large) {
        out.append(image);
    }
    return out;
}

QByteArray pngFile(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into bytes, which is returned after save.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

QImage toImage(const IconImage& icon) {
    QImage image(icon.size, icon.size, QImage::Format_ARGB32);
    for (int y = 0; y < icon.size; ++y) {
        for (int x = 0; x < icon.size; ++x) {
            const auto i = static_cast<std::size_t>(y * icon.size + x);
            image.setPixel(x, y,
                           icon.transparent[i] ? qRgba(0, 0, 0, 0) : icon.palette[icon.index[i]]);
        }
    }
    return image;
}

} // namespace pictures
