// The data plate close-up: a brushed aluminium plate riveted to the red body, photographed
// square-on, its stamped lines with the VIN outlined in blue and the model number in yellow.
#include "canvas.hpp"
#include "pictures.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// The codes of one car, a 1991 VG30DE two-seater with automatic transmission for the USA
// outside California; the program decodes both completely.
constexpr const char* kVin = "JN1RZ24A4MX021834";
constexpr const char* kModel = "KRLZ32JAU";
constexpr const char* kModelRest = "   A30-2";

const QRectF kPlate(3, 4, 314, 232);

int clampByte(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// Red paint around the plate, glossy, with a soft reflection.
void paintBody(QImage& image) {
    QPainter p(&image);
    QLinearGradient paint(0, 0, kWidth, kHeight);
    paint.setColorAt(0.0, QColor(150, 18, 22));
    paint.setColorAt(0.5, QColor(118, 10, 16));
    paint.setColorAt(1.0, QColor(70, 5, 10));
    p.fillRect(image.rect(), paint);
}

// Brushed aluminium: fine horizontal streaks, light falling off from the upper left, a broad
// soft reflection, some grime towards the edges.
void paintMetal(QImage& image) {
    const ValueNoise streaks(0x5EED0001);
    const ValueNoise grime(0x5EED0002);
    Rng rng(0x5EED0003);
    std::vector<double> rowShade(kHeight);
    for (double& v : rowShade) {
        v = rng.gauss() * 3.0;
    }
    QPainterPath outline;
    outline.addRoundedRect(kPlate, 6, 6);
    QImage metal(image.size(), QImage::Format_ARGB32_Premultiplied);
    metal.fill(Qt::transparent);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(metal.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const double u = (x - kPlate.left()) / kPlate.width();
            const double v = (y - kPlate.top()) / kPlate.height();
            double level = 214.0 - 46.0 * (0.6 * u + 0.4 * v); // falloff
            const double band = (u - 0.35) + 0.5 * (v - 0.3);  // soft reflection
            level += 22.0 * std::exp(-band * band * 18.0);
            level += 14.0 * (streaks.at(x / 55.0, y * 1.7) - 0.5); // brushing
            level += 8.0 * (streaks.at(x / 9.0, y * 2.9 + 100.0) - 0.5);
            level += rowShade[static_cast<std::size_t>(y)];
            const double edge = std::min({u, 1.0 - u, v, 1.0 - v});
            const double dirt = grime.fbm(x / 25.0, y / 25.0, 4);
            level *= 1.0 - 0.22 * std::max(0.0, dirt - 0.45) - 0.12 * std::exp(-edge * 30.0);
            row[x] = qRgb(clampByte(level * 0.98), clampByte(level), clampByte(level * 1.02 + 2));
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Soft shadow of the plate on the paint.
    QImage shadow(image.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.fillPath(outline, Qt::black);
    }
    p.end();
    castShadow(image, shadow, 3, 4, 7, 0.65);
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(outline);
    p.drawImage(0, 0, metal);
    p.setClipping(false);
    // Rolled edge: lit at the top and left, dark at the bottom and right.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.2));
    p.drawPath(outline.translated(0.6, 0.6));
    p.setPen(QPen(QColor(40, 40, 40, 150), 1.0));
    p.drawRoundedRect(kPlate.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    // A few fine scratches.
    for (int i = 0; i < 14; ++i) {
        const QPointF a(kPlate.left() + rng.uniform() * kPlate.width(),
                        kPlate.top() + rng.uniform() * kPlate.height());
        const QPointF b = a + QPointF(rng.uniform(-40, 40), rng.uniform(-6, 6));
        p.setPen(QPen(QColor(255, 255, 255, static_cast<int>(rng.uniform(25, 70))), 0.7));
        p.drawLine(a, b);
    }
}

void paintRivet(QPainter& p, QPointF c) {
    const double r = 8.0;
    // Shadow, then the domed head lit from the upper left.
    QRadialGradient shadow(c + QPointF(2.0, 2.5), r + 3.0);
    shadow.setColorAt(0.6, QColor(0, 0, 0, 130));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(2.0, 2.5), r + 3.0, r + 3.0);
    QRadialGradient dome(c - QPointF(2.5, 2.5), r * 1.5, c - QPointF(3.0, 3.0));
    dome.setColorAt(0.0, QColor(245, 245, 243));
    dome.setColorAt(0.4, QColor(200, 200, 200));
    dome.setColorAt(0.85, QColor(140, 140, 144));
    dome.setColorAt(1.0, QColor(95, 95, 100));
    p.setBrush(dome);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 40, 160), 0.8));
    p.drawEllipse(c, r, r);
}

QFont plateFont(const QString& family, double pixels, int stretch, bool bold) {
    QFont f(family);
    f.setPixelSize(static_cast<int>(std::lround(pixels)));
    f.setStretch(stretch);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Stamped text: the letters pressed into the metal, dark, with the lower right edge of
// each stroke catching the light and the upper left in shadow.
void stamp(QPainter& p, QPointF baseline, const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(baseline, font, text);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawPath(path.translated(0.9, 0.9));
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(path.translated(-0.6, -0.6));
    p.setBrush(QColor(38, 38, 42, 235));
    p.drawPath(path);
}

// Width of a text in a font, for centring and placing the outlines.
double advance(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

QImage dataPlatePhoto(const Fonts& fonts) {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    paintBody(image);
    paintMetal(image);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintRivet(p, QPointF(16.0, 120.0));
    paintRivet(p, QPointF(304.0, 120.0));

    const double mid = kWidth / 2.0;
    auto centred = [&](double y, const QString& text, const QFont& font) {
        stamp(p, QPointF(mid - advance(font, text) / 2.0, y), text, font);
    };
    const QFont maker = plateFont(fonts.latinBold, 15, 92, true);
    const QFont small = plateFont(fonts.latinBold, 10, 95, true);
    const QFont medium = plateFont(fonts.latinBold, 12, 90, true);
    const QFont code = plateFont(fonts.latinBold, 17, 88, true);

    centred(27, "NISSAN MOTOR CO., LTD.", maker);
    centred(49, "TYPE  Z32", medium);

    // The VIN, outlined later in blue.
    const QString vin = kVin;
    const double vinLeft = mid - advance(code, vin) / 2.0;
    stamp(p, QPointF(vinLeft, 79), vin, code);
    const QRectF vinBox(vinLeft - 6, 61, advance(code, vin) + 12, 24);

    // The model number line: the model number, outlined later in yellow, then the rest.
    const QString model = kModel;
    const double modelLeft = vinLeft;
    stamp(p, QPointF(modelLeft, 108), model + kModelRest, code);
    const QRectF modelBox(modelLeft - 6, 90, advance(code, model) + 10, 24);

    const double left = 34;
    const double column = 150;
    stamp(p, QPointF(left, 134), "COLOR", small);
    stamp(p, QPointF(left + 40, 134), "AH3", medium);
    stamp(p, QPointF(column, 134), "TRIM", small);
    stamp(p, QPointF(column + 34, 134), "G", medium);
    stamp(p, QPointF(left, 155), "ENGINE", small);
    stamp(p, QPointF(left + 40, 155), "VG30DE", medium);
    stamp(p, QPointF(column, 155), "DISP.", small);
    stamp(p, QPointF(column + 34, 155), "2960cc", medium);
    stamp(p, QPointF(left, 176), "TRANS", small);
    stamp(p, QPointF(left + 40, 176), "RE4R01A", medium);
    stamp(p, QPointF(column, 176), "AXLE", small);
    stamp(p, QPointF(column + 34, 176), "R200", medium);
    stamp(p, QPointF(column + 80, 176), "PLANT", small);
    stamp(p, QPointF(column + 116, 176), "X", medium);

    const QFont japanese = plateFont(fonts.japanese, 15, 100, true);
    centred(204, QString::fromUtf8("日産自動車株式会社"), japanese);
    centred(223, "MADE IN JAPAN", small);
    p.end();

    // The photograph: slight blur of the lens, uneven light, grain, darker corners.
    image = blurred(image, 1, 1);
    Rng grain(0x5EED0004);
    mottle(image, ValueNoise(0x5EED0005), 70.0, 0.05);
    vignette(image, 0.30);
    addGrain(image, grain, 3.2, 1.2);

    // The outlines, drawn onto the photograph afterwards.
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 70, 255), 2.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(vinBox);
    p.setPen(QPen(QColor(255, 222, 0), 2.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(modelBox);
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace pictures
