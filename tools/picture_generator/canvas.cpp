/*
 * Helpers that make painted images look photographed, working in place on 32-bit pixels read
 * straight through scanLine, so every image handed to the pixel filters must already be in a
 * 32-bit-per-pixel format. blurred runs boxPass on a premultiplied copy, and castShadow and
 * defocus build on it. The per-pixel filters (grain, vignette, mottle, relief lighting, film tone,
 * lateral colour) each rewrite RGB and keep alpha. drawTube strokes vector paths, and saveJpeg
 * writes the finished image.
 */
#include "canvas.hpp"

#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {

namespace {

// One horizontal and one vertical box pass over premultiplied ARGB.
void boxPass(QImage& image, int radius) {
    const int w = image.width();
    const int h = image.height();
    // Each output averages span pixels: radius 2 gives a 5-pixel window.
    const int span = 2 * radius + 1;
    std::vector<int> acc(4);
    // Sized for the longer side so row and column runs share it; copying the run first matters
    // because set() overwrites pixels that add() still has to read.
    std::vector<QRgb> line(static_cast<std::size_t>(std::max(w, h)));
    auto run = [&](int length, auto get, auto set) {
        for (int i = 0; i < length; ++i) {
            line[static_cast<std::size_t>(i)] = get(i);
        }
        int s[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            // Out-of-range indices repeat the edge pixel: for radius 1 the first window sums p0 +
            // p0 + p1.
            const QRgb p = line[static_cast<std::size_t>(std::clamp(i, 0, length - 1))];
            s[0] += sign * qRed(p);
            s[1] += sign * qGreen(p);
            s[2] += sign * qBlue(p);
            s[3] += sign * qAlpha(p);
        };
        // Primes the sums with the window for output 0, i from -radius to radius.
        for (int i = -radius; i <= radius; ++i) {
            add(i, 1);
        }
        // After writing output i the window slides by one, adding i+radius+1 and dropping
        // i-radius; integer division truncates each average.
        for (int i = 0; i < length; ++i) {
            set(i, qRgba(s[0] / span, s[1] / span, s[2] / span, s[3] / span));
            add(i + radius + 1, 1);
            add(i - radius, -1);
        }
    };
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        run(
            w, [row](int i) { return row[i]; }, [row](int i, QRgb v) { row[i] = v; });
    }
    // The vertical runs read the horizontally blurred result, so one call gives a separable 2D box
    // blur.
    for (int x = 0; x < w; ++x) {
        run(
            h,
            [&image, x](int i) { return reinterpret_cast<const QRgb*>(image.constScanLine(i))[x]; },
            [&image, x](int i, QRgb v) { reinterpret_cast<QRgb*>(image.scanLine(i))[x] = v; });
    }
}

// Rounds to nearest before clamping: 255.6 gives 255 and -0.4 gives 0.
int clampByte(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

} // namespace

QImage blurred(const QImage& image, int boxRadius, int passes) {
    // Works on a premultiplied copy; with passes 0 or boxRadius 0 or less, only the converted copy
    // comes back.
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < passes && boxRadius > 0; ++i) {
        boxPass(out, boxRadius);
    }
    return out;
}

void castShadow(QImage& target, const QImage& layer, int dx, int dy, int blur, double opacity) {
    // The mask keeps the layer's alpha at (dx, dy), and SourceIn then turns every covered pixel
    // black.
    QImage silhouette(layer.size(), QImage::Format_ARGB32_Premultiplied);
    silhouette.fill(Qt::transparent);
    {
        QPainter p(&silhouette);
        p.drawImage(QPoint(dx, dy), layer);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(silhouette.rect(), QColor(0, 0, 0));
    }
    // Blur strength is halved into a box radius of at least 1: blur 7 gives radius 3 with three
    // passes.
    const QImage soft = blurred(silhouette, std::max(1, blur / 2));
    QPainter p(&target);
    p.setOpacity(opacity);
    p.drawImage(QPoint(0, 0), soft);
}

void addGrain(QImage& image, Rng& rng, double luma, double chroma) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            // Three Gaussian draws per pixel, so the result depends on the rng state and the image
            // size.
            const double l = rng.gauss() * luma;
            const double cr = rng.gauss() * chroma;
            const double cb = rng.gauss() * chroma;
            // Green moves against half the red and blue colour shifts; alpha is kept.
            row[x] = qRgba(clampByte(qRed(p) + l + cr), clampByte(qGreen(p) + l - 0.5 * (cr + cb)),
                           clampByte(qBlue(p) + l + cb), qAlpha(p));
        }
    }
}

void vignette(QImage& image, double strength) {
    const double cx = image.width() / 2.0;
    const double cy = image.height() / 2.0;
    // norm is the squared centre-to-corner distance, so d runs from 0 at the centre to 1 at a
    // corner.
    const double norm = cx * cx + cy * cy;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double d = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / norm;
            // At d = 1, f = 1 - strength (0.3 gives 0.7); at d = 0.5, f = 1 - 0.3875 * strength.
            const double f = 1.0 - strength * d * d * (2.0 - d) * 0.9 - strength * 0.1 * d;
            const QRgb p = row[x];
            row[x] = qRgba(clampByte(qRed(p) * f), clampByte(qGreen(p) * f),
                           clampByte(qBlue(p) * f), qAlpha(p));
        }
    }
}

void mottle(QImage& image, const ValueNoise& noise, double scale, double amount) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A noise value of 0.5 gives factor 1, leaving the pixel unchanged.
            const double f = 1.0 + amount * (2.0 * noise.fbm(x / scale, y / scale, 4) - 1.0);
            const QRgb p = row[x];
            const int a = qAlpha(p); // keeps premultiplied pixels valid
            row[x] =
                qRgba(std::min(a, clampByte(qRed(p) * f)), std::min(a, clampByte(qGreen(p) * f)),
                      std::min(a, clampByte(qBlue(p) * f)), a);
        }
    }
}

void reliefLight(QImage& image, const QImage& height, double depth, double lx, double ly, double lz,
                 double sheen) {
    const int w = image.width();
    const int h = image.height();
    // lz must be non-zero: diffuse divides by it, which makes a flat normal (0, 0, 1) give exactly
    // 1.
    const double len = std::sqrt(lx * lx + ly * ly + lz * lz);
    lx /= len;
    ly /= len;
    lz /= len;
    // Half vector between the light and a viewer straight above.
    double hx = lx, hy = ly, hz = lz + 1.0;
    const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    hx /= hl;
    hy /= hl;
    hz /= hl;
    // Samples are clamped to the target's size, so `height` must be at least that large.
    auto at = [&height, w, h](int x, int y) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return qGray(height.pixel(x, y)) / 255.0;
    };
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Central differences scaled by depth: neighbours at 0.6 and 0.4 with depth 9 give a
            // slope of 1.8.
            const double dx = (at(x + 1, y) - at(x - 1, y)) * depth;
            const double dy = (at(x, y + 1) - at(x, y - 1)) * depth;
            const double nl = std::sqrt(dx * dx + dy * dy + 1.0);
            const double nx = -dx / nl, ny = -dy / nl, nz = 1.0 / nl;
            const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz) / lz;
            // Exponent 60 keeps the highlight tight; subtracting the flat-surface value leaves
            // flat areas without sheen.
            const double glint = std::pow(std::max(0.0, nx * hx + ny * hy + nz * hz), 60.0);
            const double flatGlint = std::pow(hz, 60.0);
            const double add = sheen * 255.0 * std::max(0.0, glint - flatGlint);
            const QRgb p = row[x];
            row[x] = qRgba(clampByte(qRed(p) * diffuse + add), clampByte(qGreen(p) * diffuse + add),
                           clampByte(qBlue(p) * diffuse + add), qAlpha(p));
        }
    }
}

void defocus(QImage& image, int boxRadius, double (*weight)(double x, double y)) {
    // Converted back so both images share one raw layout; each pixel mixes towards the blur by the
    // clamped weight and keeps its own alpha.
    const QImage soft = blurred(image, boxRadius).convertToFormat(image.format());
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* blur = reinterpret_cast<const QRgb*>(soft.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double w = std::clamp(weight(x, y), 0.0, 1.0);
            const QRgb a = row[x];
            const QRgb b = blur[x];
            row[x] = qRgba(clampByte(qRed(a) + (qRed(b) - qRed(a)) * w),
                           clampByte(qGreen(a) + (qGreen(b) - qGreen(a)) * w),
                           clampByte(qBlue(a) + (qBlue(b) - qBlue(a)) * w), qAlpha(a));
        }
    }
}

void filmTone(QImage& image, double warmth) {
    // One 256-entry table per channel, built once and applied by lookup.
    int lut[3][256];
    for (int i = 0; i < 256; ++i) {
        const double t = i / 255.0;
        // Zero at 0, 0.5 and 1; t = 0.25 becomes about 0.217, which deepens the shadows.
        const double s = t + 0.35 * t * (1.0 - t) * (t - 0.5) * 2.0; // gentle S-curve
        const double shade = 1.0 - t;
        // The shade term lowers red and raises blue most in the darks; highlights gain red, and
        // 255 * 1.06 clamps to 255.
        lut[0][i] = clampByte(255.0 * s * (1.0 + warmth * t) - 4.0 * warmth * shade);
        lut[1][i] = clampByte(255.0 * s * (1.0 + 0.4 * warmth * t));
        lut[2][i] = clampByte(255.0 * s * (1.0 - warmth * 0.6 * t) + 6.0 * warmth * shade);
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            row[x] = qRgba(lut[0][qRed(p)], lut[1][qGreen(p)], lut[2][qBlue(p)], qAlpha(p));
        }
    }
}

void lateralColour(QImage& image, double pixelsAtCorner) {
    // Samples come from this copy, so shifted reads never see pixels already rewritten.
    const QImage src = image.copy();
    const double cx = image.width() / 2.0;
    const double cy = image.height() / 2.0;
    // Dividing by the centre-to-corner distance makes the shift 0 at the centre and exactly
    // pixelsAtCorner at a corner.
    const double norm = std::sqrt(cx * cx + cy * cy);
    auto sample = [&src](double x, double y, int shift) {
        const int xi = std::clamp(static_cast<int>(std::lround(x)), 0, src.width() - 1);
        const int yi = std::clamp(static_cast<int>(std::lround(y)), 0, src.height() - 1);
        return (src.pixel(xi, yi) >> shift) & 0xFF;
    };
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x - cx) / norm;
            const double dy = (y - cy) / norm;
            const double k = pixelsAtCorner; // shift grows linearly with the distance
            // Red is read from further outward and blue from further inward along the radius;
            // green stays put.
            const int r = static_cast<int>(sample(x + dx * k, y + dy * k, 16));
            const int b = static_cast<int>(sample(x - dx * k, y - dy * k, 0));
            row[x] = qRgba(r, qGreen(row[x]), b, qAlpha(row[x]));
        }
    }
}

void drawTube(QPainter& p, const QPainterPath& path, double width, QColor color, QPointF light) {
    p.save();
    p.setBrush(Qt::NoBrush);
    constexpr int steps = 7;
    for (int i = 0; i < steps; ++i) {
        // Seven strokes from the full width down to 0.18 of it, each drawn over the last.
        const double t = static_cast<double>(i) / (steps - 1); // 0 outer edge .. 1 core
        const double w = width * (1.0 - 0.82 * t);
        QColor c = color.darker(static_cast<int>(170 - 70 * t));
        // The three core strokes switch from darker to lighter, reaching lighter(136) at the
        // centre.
        if (t > 0.6) {
            c = color.lighter(static_cast<int>(100 + 90 * (t - 0.6)));
        }
        QPen pen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.save();
        // Inner strokes move towards `light` by up to 0.22 width, which pushes the highlight
        // off-centre.
        p.translate(light * (width * 0.22 * t));
        p.drawPath(path);
        p.restore();
    }
    p.restore();
}

bool saveJpeg(const QImage& image, const QString& path, int quality) {
    // JPEG has no alpha, so the image is flattened to RGB32 first.
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDotsPerMeterX(3780); // 96 dots per inch
    rgb.setDotsPerMeterY(3780);
    QImageWriter writer(path, "jpg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    return writer.write(rgb);
}

} // namespace pictures
