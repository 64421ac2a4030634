/*
 * Image effects for the generated photographs. Most of them work in place on 32-bit scanlines read
 * as QRgb, so the images they get must already be in a 32-bit ARGB format. blurred repeats a
 * separable box pass, and castShadow builds a black silhouette of a layer, softens it with blurred
 * and composites it over the target. addGrain, vignette and mottle scale or shift each pixel's
 * colour channels and keep alpha; grain draws from an Rng and mottle from ValueNoise, so a fixed
 * seed reproduces the picture. drawTube paints shaded strokes with a QPainter, and saveJpeg writes
 * the finished picture.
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
    // Each output is the mean of span = 2r + 1 samples kept as a running sum: the next sample
    // enters and the oldest leaves, so the cost per pixel does not grow with the radius.
    const int span = 2 * radius + 1;
    std::vector<int> acc(4);
    // One buffer sized for the longer side serves rows and columns; each run copies its line
    // first, so writing results back never disturbs samples still to be read.
    std::vector<QRgb> line(static_cast<std::size_t>(std::max(w, h)));
    auto run = [&](int length, auto get, auto set) {
        for (int i = 0; i < length; ++i) {
            line[static_cast<std::size_t>(i)] = get(i);
        }
        int s[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            // Indices beyond either end are clamped, repeating the edge pixel: with radius 2 the
            // first window holds pixels 0, 0, 0, 1 and 2.
            const QRgb p = line[static_cast<std::size_t>(std::clamp(i, 0, length - 1))];
            s[0] += sign * qRed(p);
            s[1] += sign * qGreen(p);
            s[2] += sign * qBlue(p);
            s[3] += sign * qAlpha(p);
        };
        for (int i = -radius; i <= radius; ++i) {
            add(i, 1);
        }
        // The integer division truncates, and averaging premultiplied channels keeps colour and
        // alpha in step.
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
    for (int x = 0; x < w; ++x) {
        run(
            h,
            [&image, x](int i) { return reinterpret_cast<const QRgb*>(image.constScanLine(i))[x]; },
            [&image, x](int i, QRgb v) { reinterpret_cast<QRgb*>(image.scanLine(i))[x] = v; });
    }
}

int clampByte(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

} // namespace

QImage blurred(const QImage& image, int boxRadius, int passes) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A radius of 0 or less skips every pass and returns the converted copy unblurred.
    for (int i = 0; i < passes && boxRadius > 0; ++i) {
        boxPass(out, boxRadius);
    }
    return out;
}

void castShadow(QImage& target, const QImage& layer, int dx, int dy, int blur, double opacity) {
    QImage silhouette(layer.size(), QImage::Format_ARGB32_Premultiplied);
    silhouette.fill(Qt::transparent);
    {
        QPainter p(&silhouette);
        // The layer is drawn at the offset onto a canvas of its own size, so parts pushed past the
        // edge are cut; SourceIn then paints black only where alpha was left, keeping that alpha.
        p.drawImage(QPoint(dx, dy), layer);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(silhouette.rect(), QColor(0, 0, 0));
    }
    // The box radius is half the blur, at least 1.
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
            // Luma noise moves all three channels alike; the two chroma terms push red and blue
            // apart and take their average from green, shifting hue more than brightness.
            const double l = rng.gauss() * luma;
            const double cr = rng.gauss() * chroma;
            const double cb = rng.gauss() * chroma;
            row[x] = qRgba(clampByte(qRed(p) + l + cr), clampByte(qGreen(p) + l - 0.5 * (cr + cb)),
                           clampByte(qBlue(p) + l + cb), qAlpha(p));
        }
    }
}

void vignette(QImage& image, double strength) {
    const double cx = image.width() / 2.0;
    const double cy = image.height() / 2.0;
    const double norm = cx * cx + cy * cy;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // d is the squared distance from the centre over the squared half-diagonal: 0 at the
            // centre and 1 in the corners, where f = 1 - strength. With strength 0.4 at d = 0.5, f
            // = 1 - 0.4 × (0.3375 + 0.05) = 0.845.
            const double d = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / norm;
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
            // fbm lies in [0, 1], so each pixel is scaled by a factor between 1 - amount and 1 +
            // amount; scale is the size of one lattice cell in pixels.
            const double f = 1.0 + amount * (2.0 * noise.fbm(x / scale, y / scale, 4) - 1.0);
            const QRgb p = row[x];
            row[x] = qRgba(clampByte(qRed(p) * f), clampByte(qGreen(p) * f),
                           clampByte(qBlue(p) * f), qAlpha(p));
        }
    }
}

void drawTube(QPainter& p, const QPainterPath& path, double width, QColor color, QPointF light) {
    // The outer save and restore give the caller back its pen, brush and transform.
    p.save();
    p.setBrush(Qt::NoBrush);
    constexpr int steps = 7;
    for (int i = 0; i < steps; ++i) {
        // The seven strokes go from a wide dark edge to a narrow light core: at t = 0 full width
        // and darker(170); at t = 1 width × 0.18, lighter(136), shifted 0.22 × width along light.
        const double t = static_cast<double>(i) / (steps - 1); // 0 outer edge .. 1 core
        const double w = width * (1.0 - 0.82 * t);
        QColor c = color.darker(static_cast<int>(170 - 70 * t));
        if (t > 0.6) {
            c = color.lighter(static_cast<int>(100 + 90 * (t - 0.6)));
        }
        QPen pen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.save();
        p.translate(light * (width * 0.22 * t));
        p.drawPath(path);
        p.restore();
    }
    p.restore();
}

bool saveJpeg(const QImage& image, const QString& path, int quality) {
    // JPEG holds no alpha, so the image is flattened to RGB32 first.
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDotsPerMeterX(3780); // 96 dots per inch
    rgb.setDotsPerMeterY(3780);
    QImageWriter writer(path, "jpg");
    writer.setQuality(quality);
    // Baseline, unoptimised encoding at the given quality; the function returns whether the writer
    // succeeded.
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    return writer.write(rgb);
}

} // namespace pictures
