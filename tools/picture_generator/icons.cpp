// The four icons: each drawn eight times oversized with QPainter (or, for the globe, shaded
// point by point), averaged down to 32 x 32 and 16 x 16, and reduced to a fixed palette of
// 16 colours chosen for that icon. The three window icons are also drawn in full colour at
// 48 to 256 pixels, which high scale factors ask for; the flag of Japan, the program's
// desktop icon, also as SVG.
#include "ico_writer.hpp"
#include "pictures.hpp"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace pictures {

namespace {

// Each icon pixel is drawn as an 8 x 8 block of canvas pixels, so downsample averages 64 samples
// per pixel; renderGlobe shades its samples at the same factor.
constexpr int kOversample = 8;

// Averages each kOversample x kOversample block of a premultiplied image into one pixel.
QImage downsample(const QImage& big, int size) {
    // Averaging premultiplied values keeps the colour of transparent samples out of edge pixels: a
    // block half opaque red and half transparent averages to red at alpha 128, not to a dark red.
    const QImage src = big.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
    // The block side comes from the width alone, so the source is taken as square and a whole
    // multiple of size; for render's canvases k equals kOversample.
    const int k = src.width() / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < k; ++dy) {
                const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y * k + dy));
                for (int dx = 0; dx < k; ++dx) {
                    const QRgb p = line[x * k + dx];
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                    sum[3] += qAlpha(p);
                }
            }
            const int n = k * k;
            // Adding n/2 before dividing rounds to nearest: with k = 8, n = 64 and an alpha sum of
            // 8160, (8160 + 32) / 64 gives 128.
            out.setPixel(x, y,
                         qRgba((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n,
                               (sum[3] + n / 2) / n));
        }
    }
    // Converted back to straight ARGB, the form quantise takes.
    return out.convertToFormat(QImage::Format_ARGB32);
}

// Paints with coordinates in target pixels (0..size) onto an oversized canvas.
QImage render(int size, const std::function<void(QPainter&, int)>& draw) {
    // The canvas starts fully transparent so that only what draw paints gets alpha.
    QImage big(size * kOversample, size * kOversample, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        // Scaling by kOversample lets draw work in target pixel units: a point at (16, 16) lands
        // at canvas (128, 128).
        p.scale(kOversample, kOversample);
        draw(p, size);
    }
    // The painter's block has closed before this, so all painting is finished when the canvas is
    // averaged.
    return downsample(big, size);
}

// Renders a drawing made for 16 and 32 pixels at `size`; above 32 pixels, the 32-pixel
// drawing scaled, so that the large images show exactly what the icon shows.
QImage renderDrawing(int size, void (*draw)(QPainter&, int)) {
    return render(size, [draw](QPainter& p, int n) {
        // The drawings only ever see 16 or 32. At 256 pixels the painter is scaled by 8, which
        // makes 64 with kOversample, and the 32-pixel drawing is painted. At 48 the factor is 1.5.
        if (n > 32) {
            p.scale(n / 32.0, n / 32.0);
            n = 32;
        }
        draw(p, n);
    });
}

// Linear blend per channel from a (t = 0) to b (t = 1), rounded, with alpha set opaque:
// mix(kFlagRed, white, 1/6) gives 199, 43, 80.
QRgb mix(QRgb a, QRgb b, double t) {
    auto lerp = [t](int u, int v) {
        return static_cast<int>(std::lround(u + (v - u) * t));
    };
    return qRgb(lerp(qRed(a), qRed(b)), lerp(qGreen(a), qGreen(b)), lerp(qBlue(a), qBlue(b)));
}

// ---- Flag of Japan -------------------------------------------------------------------

constexpr QRgb kFlagRed = qRgb(188, 0, 45);

// Index 0 is the colour quantise reserves for transparent pixels; 3 to 7 run from the flag red
// towards white in sixths, giving the disc's antialiased edge its blends.
Palette16 flagPalette() {
    Palette16 p{};
    p[0] = qRgb(0, 0, 0);
    p[1] = qRgb(255, 255, 255);
    p[2] = kFlagRed;
    for (int i = 1; i <= 5; ++i) {
        p[static_cast<std::size_t>(2 + i)] = mix(kFlagRed, qRgb(255, 255, 255), i / 6.0);
    }
    p[8] = qRgb(150, 150, 150); // edge line
    p[9] = qRgb(190, 190, 190);
    p[10] = qRgb(220, 220, 220);
    p[11] = qRgb(118, 118, 118);
    p[12] = qRgb(150, 0, 36); // shaded red
    p[13] = qRgb(240, 240, 240);
    p[14] = mix(kFlagRed, qRgb(150, 150, 150), 0.5);
    p[15] = qRgb(205, 205, 205);
    return p;
}

// The flag's rectangle: 3:2 at 32 pixels; at 16 pixels the full width, 10 rows high.
QRectF flagRect(int size) {
    // Both rectangles are centred on the square: at 16, rows 3 to 12 leave three empty rows above
    // and below; at 32, one pixel is left at each side and six rows above and below.
    return size == 16 ? QRectF(0, 3, 16, 10) : QRectF(1, 6, 30, 20);
}

void drawFlag(QPainter& p, int size) {
    const QRectF flag = flagRect(size);
    // Grey fill first, then white inset by one pixel, leaves a one-pixel grey border; the disc
    // radius comes to 6 at 32 pixels and 3 at 16.
    p.fillRect(flag, QColor(150, 150, 150));
    p.fillRect(flag.adjusted(1, 1, -1, -1), Qt::white);
    const double radius = flag.height() * 0.3; // the disc is three fifths of the height
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kFlagRed));
    p.drawEllipse(flag.center(), radius, radius);
}

// ---- Discs with a white letter (About, data plate) -----------------------------------

Palette16 discPalette(QRgb base) {
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    // Index 0 stays black for transparency and 1 is white for the letter; the rest are the base
    // darkened by up to a half or lightened by up to 0.9, the tones drawDisc's gradient passes
    // through.
    Palette16 p{};
    p[0] = black;
    p[1] = white;
    p[2] = base;
    p[3] = mix(base, black, 0.25);
    p[4] = mix(base, black, 0.5);
    p[5] = mix(base, white, 0.12);
    p[6] = mix(base, white, 0.24);
    p[7] = mix(base, white, 0.36);
    p[8] = mix(base, white, 0.5);
    p[9] = mix(base, white, 0.65);
    p[10] = mix(base, white, 0.8);
    p[11] = mix(base, white, 0.9);
    p[12] = mix(base, black, 0.12);
    p[13] = mix(base, black, 0.37);
    p[14] = mix(base, white, 0.06);
    p[15] = mix(base, white, 0.18);
    return p;
}

void drawDisc(QPainter& p, int size, QColor base) {
    const double c = size / 2.0;
    // Keeping the edge a quarter pixel inside the canvas lets the antialiased rim fade out within
    // the image instead of being cut at its border.
    const double r = size / 2.0 - 0.25;
    // The gradient's centre sits up and to the left of the disc centre and its radius, 1.35r,
    // reaches past the far edge, so the highlight falls upper left and the lower right darkens
    // towards base.darker(150).
    QRadialGradient shade(QPointF(c * 0.7, c * 0.6), r * 1.35);
    shade.setColorAt(0.0, base.lighter(170));
    shade.setColorAt(0.45, base);
    shade.setColorAt(1.0, base.darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QPointF(c, c), r, r);
}

constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kDarkGreen = qRgb(0, 100, 0);

void drawAbout(QPainter& p, int size) {
    drawDisc(p, size, QColor(kNavy));
    p.setBrush(Qt::white);
    // Coordinates below are written for a 32-pixel disc; s is 1 at 32 and 0.5 at 16, the only
    // sizes renderDrawing passes.
    const double s = size / 32.0;
    // A serif lowercase i: round dot, stem with a flag at the top left and a foot.
    p.drawEllipse(QPointF(16 * s, 8.5 * s), 2.6 * s, 2.6 * s);
    // The outline goes clockwise from the flag's top left to the stem's top right, down to the
    // foot, round its base and back up to the flag's lower edge; closeSubpath joins it to the
    // start.
    QPainterPath stem;
    stem.moveTo(12.5 * s, 13 * s);
    stem.lineTo(18.2 * s, 13 * s);
    stem.lineTo(18.2 * s, 23.5 * s);
    stem.lineTo(20.5 * s, 23.5 * s);
    stem.lineTo(20.5 * s, 26 * s);
    stem.lineTo(11.5 * s, 26 * s);
    stem.lineTo(11.5 * s, 23.5 * s);
    stem.lineTo(13.8 * s, 23.5 * s);
    stem.lineTo(13.8 * s, 15.3 * s);
    stem.lineTo(12.5 * s, 15.3 * s);
    stem.closeSubpath();
    p.drawPath(stem);
}

void drawQuestion(QPainter& p, int size) {
    drawDisc(p, size, QColor(kDarkGreen));
    const double s = size / 32.0;
    // The stroke is 3.6 at 32 but 2.1 at 16, heavier than the 1.8 that scaling by s would give;
    // flat caps end the neck squarely above the dot.
    QPen pen(Qt::white, size == 32 ? 3.6 : 2.1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath hook;
    const QRectF bowl(10.2 * s, 5.2 * s, 11.6 * s, 10.4 * s);
    // Qt counts angles counter-clockwise from three o'clock, so the negative sweep runs clockwise
    // from 165 degrees over the top to -60 degrees at the bowl's lower right, where the curve
    // bends down into the neck ending at (16, 19.5).
    hook.arcMoveTo(bowl, 165);
    hook.arcTo(bowl, 165, -225);
    hook.quadTo(QPointF(16 * s, 16 * s), QPointF(16 * s, 19.5 * s));
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16 * s, 24.2 * s), 2.2 * s, 2.2 * s);
}

// ---- Globe ---------------------------------------------------------------------------

struct LonLat {
    double lon;
    double lat;
};

// Coastlines, coarse, in degrees: enough for a 32-pixel globe.
const std::vector<LonLat> kNorthAmerica = {
    {-168, 66}, {-163, 60}, {-157, 57}, {-152, 60}, {-146, 61}, {-138, 59}, {-133, 56}, {-130, 53},
    {-124, 48}, {-124, 42}, {-121, 36}, {-117, 32}, {-114, 30}, {-110, 23}, {-105, 20}, {-98, 16},
    {-92, 14},  {-87, 13},  {-84, 10},  {-80, 8},   {-77, 8},   {-79, 9.5}, {-83, 11},  {-84, 15},
    {-88, 16},  {-87, 21},  {-90, 21},  {-91, 19},  {-96, 19},  {-97, 25},  {-97, 28},  {-94, 29.5},
    {-89, 30},  {-85, 30},  {-83, 28},  {-81, 25},  {-80, 27},  {-81, 31},  {-77, 35},  {-76, 38},
    {-74, 40},  {-70, 42},  {-66, 44},  {-61, 45},  {-60, 47},  {-56, 52},  {-61, 56},  {-65, 60},
    {-70, 61},  {-78, 62},  {-77, 58},  {-79, 52},  {-87, 56},  {-93, 59},  {-92, 63},  {-87, 67},
    {-95, 69},  {-108, 68}, {-118, 69}, {-128, 70}, {-141, 70}, {-156, 71}, {-166, 68}};
const std::vector<LonLat> kSouthAmerica = {
    {-77, 8},   {-78, 3},   {-80, -1},  {-81, -5},  {-78, -10}, {-76, -14}, {-71, -18}, {-70, -24},
    {-71, -31}, {-73, -38}, {-74, -45}, {-75, -50}, {-72, -54}, {-67, -55}, {-68, -50}, {-66, -46},
    {-65, -42}, {-62, -39}, {-57, -37}, {-58, -34}, {-53, -34}, {-48, -27}, {-44, -23}, {-40, -20},
    {-39, -14}, {-35, -9},  {-35, -5},  {-40, -3},  {-45, -1},  {-50, 0},   {-52, 4},   {-57, 6},
    {-61, 9},   {-64, 10},  {-68, 11},  {-72, 12},  {-76, 10}};
const std::vector<LonLat> kGreenland = {{-72, 78}, {-60, 82}, {-32, 83}, {-20, 76}, {-22, 70},
                                        {-32, 68}, {-42, 60}, {-50, 62}, {-54, 68}, {-58, 75}};
const std::vector<LonLat> kCuba = {{-85, 22}, {-80, 23.2}, {-75, 20.5}, {-77.5, 20}, {-84, 21.6}};
const std::vector<LonLat> kAfricaEurope = {
    {-17, 15}, {-17, 21}, {-13, 28}, {-9, 33},  {-9, 38}, {-9, 43}, {-2, 44}, {-4, 48},
    {2, 51},   {8, 55},   {5, 58},   {12, 65},  {25, 71}, {40, 67}, {40, 0},  {40, -15},
    {35, -25}, {20, -35}, {18, -30}, {12, -17}, {13, -5}, {9, 4},   {-8, 4},  {-13, 8}};

// Even-odd ray casting: a ray from the point toward larger longitude flips the result at each edge
// it crosses; j trails i so the edge from the last vertex back to the first is tested too.
bool inside(const std::vector<LonLat>& poly, double lon, double lat) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const LonLat& a = poly[i];
        const LonLat& b = poly[j];
        // The division only runs when the edge's ends lie on opposite sides of the latitude, so
        // b.lat - a.lat is never zero there.
        if ((a.lat > lat) != (b.lat > lat) &&
            lon < (b.lon - a.lon) * (lat - a.lat) / (b.lat - a.lat) + a.lon) {
            in = !in;
        }
    }
    return in;
}

bool isLand(double lon, double lat) {
    // A point counts as land when it lies inside any one polygon, so overlap between polygons
    // never cancels out.
    for (const auto* poly : {&kNorthAmerica, &kSouthAmerica, &kGreenland, &kCuba, &kAfricaEurope}) {
        if (inside(*poly, lon, lat)) {
            return true;
        }
    }
    return false;
}

// Index 0 stays black for transparency; the labelled entries pair shadow, normal and bright tones
// for ocean and land, close to the colours renderGlobe shades.
Palette16 globePalette() {
    Palette16 p{};
    p[0] = qRgb(0, 0, 0);
    p[1] = qRgb(0, 30, 90);    // ocean in shadow
    p[2] = qRgb(0, 55, 145);   // ocean
    p[3] = qRgb(0, 85, 200);   // lit ocean
    p[4] = qRgb(50, 130, 235); // bright ocean
    p[5] = qRgb(140, 190, 250);
    p[6] = qRgb(0, 110, 20);  // land in shadow
    p[7] = qRgb(20, 170, 30); // land
    p[8] = qRgb(60, 225, 50); // bright land
    p[9] = qRgb(150, 250, 120);
    p[10] = qRgb(0, 18, 60); // rim
    p[11] = qRgb(255, 255, 255);
    p[12] = qRgb(0, 70, 40);
    p[13] = qRgb(0, 40, 115);
    p[14] = qRgb(25, 105, 220);
    p[15] = qRgb(40, 200, 40);
    return p;
}

// Orthographic view of the Earth centred on the Americas, lit from the upper left.
QImage renderGlobe(int size) {
    constexpr double pi = std::numbers::pi;
    // At the middle sample x = y = 0 and z = 1, so the inverse projection gives lat = asin(sin
    // lat0) = lat0 and lon = lon0 + atan2(0, cos lat0) = lon0: the view is centred on 78 degrees
    // west, 12 north.
    const double lon0 = -78.0 * pi / 180.0;
    const double lat0 = 12.0 * pi / 180.0;
    const double radius = size / 2.0 - 0.3;
    const double c = size / 2.0;
    const int big = size * kOversample;
    QImage image(big, big, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The light vector has length about 0.9975, so diffuse tops out just under 1.
    const double lx = -0.45, ly = 0.55, lz = 0.70; // light direction (x right, y up)
    for (int py = 0; py < big; ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < big; ++px) {
            // x and y place the sample on the unit disc with y growing upwards; samples with rho2
            // > 1 lie off the globe and stay transparent.
            const double x = ((px + 0.5) / kOversample - c) / radius;
            const double y = (c - (py + 0.5) / kOversample) / radius;
            const double rho2 = x * x + y * y;
            if (rho2 > 1.0) {
                continue;
            }
            const double z = std::sqrt(1.0 - rho2);
            // Inverse orthographic projection.
            const double lat = std::asin(z * std::sin(lat0) + y * std::cos(lat0));
            const double lon = lon0 + std::atan2(x, z * std::cos(lat0) - y * std::sin(lat0));
            const bool land = isLand(lon * 180.0 / pi, lat * 180.0 / pi);
            const double diffuse = std::max(0.0, x * lx + y * ly + z * lz);
            // Light ranges from 0.45 in shadow to about 1.2 facing the lamp: at the centre diffuse
            // is 0.70, light 0.975, and ocean comes out as 5, 68, 185.
            const double light = 0.45 + 0.75 * diffuse;
            double r, g, b;
            if (land) {
                r = 40 * light;
                g = 200 * light;
                b = 40 * light;
            } else {
                r = 5 * light;
                g = 70 * light;
                b = 190 * light;
            }
            // The fortieth power confines the glint to where diffuse is near its top: at 0.9975 it
            // adds about 100 to each ocean channel, and the clamp caps blue at 255.
            const double glint = std::pow(std::max(0.0, diffuse), 40.0) * (land ? 60 : 110);
            // rho2 above 0.88 is the outer ring beyond about 0.94 of the radius, darkened to 60
            // per cent as the globe's rim.
            const double rim = rho2 > 0.88 ? 0.6 : 1.0;
            auto channel = [&](double v) {
                return std::clamp(static_cast<int>(std::lround((v + glint) * rim)), 0, 255);
            };
            // At alpha 255 premultiplied and straight values agree, so the colour is stored
            // unscaled.
            line[px] = qRgba(channel(r), channel(g), channel(b), 255);
        }
    }
    return downsample(image, size);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // True only when the file opens and every byte is written; the file closes when it goes out of
    // scope.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The flag as a scalable picture: the 32-pixel drawing, painted on an SVG canvas.
QByteArray flagSvg() {
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRect(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("Platewise"));
    svg.setDescription(QStringLiteral("The flag of Japan"));
    {
        QPainter p(&svg);
        drawFlag(p, 32);
    }
    // The painter's block has ended, so the generator has finished painting when the buffer is
    // read.
    return buffer.data();
}

// The full-colour sizes beyond the icon files' two.
constexpr int kLargeIconSizes[] = {48, 64, 128, 256};

} // namespace

bool writeIcons(const QString& directory) {
    struct Icon {
        const char* name;
        std::function<QImage(int)> draw;
        Palette16 palette;
        int ditherSpread;
        const char* largeImages; // <largeImages>-<size>.png, or none
    };
    // The drawings are quantised without dithering; only the globe's shading gets a spread of 24,
    // shifting each channel by up to 12. The globe has no large images.
    const Icon icons[] = {
        {"japan_flag.ico", [](int n) { return renderDrawing(n, drawFlag); }, flagPalette(), 0,
         "platewise"},
        {"about.ico", [](int n) { return renderDrawing(n, drawAbout); }, discPalette(kNavy), 0,
         "about"},
        {"data_plate.ico", [](int n) { return renderDrawing(n, drawQuestion); },
         discPalette(kDarkGreen), 0, "data_plate"},
        {"globe.ico", renderGlobe, globePalette(), 24, nullptr},
    };
    bool ok = true;
    for (const Icon& icon : icons) {
        std::vector<IconImage> images;
        // The 32-pixel image goes first; the PNG copies below take images[0] as 32 and images[1]
        // as 16.
        for (const int size : {32, 16}) {
            images.push_back(quantise(icon.draw(size), icon.palette, icon.ditherSpread));
        }
        // ok stays on the right so each write is attempted even after an earlier one failed.
        ok = writeFile(directory + "/" + icon.name, icoFile(images)) && ok;
        if (QString(icon.name) == "japan_flag.ico") {
            // The desktop PNGs at 16 and 32 come from the quantised images, so they match the icon
            // pixel for pixel.
            ok = toImage(images[0]).save(directory + "/platewise-32.png", "png") && ok;
            ok = toImage(images[1]).save(directory + "/platewise-16.png", "png") && ok;
        }
        if (icon.largeImages == nullptr) {
            continue;
        }
        std::vector<QImage> large;
        for (const int size : kLargeIconSizes) {
            // large keeps the drawings in kLargeIconSizes order, so large[i] is the image of
            // kLargeIconSizes[i], which the selection below depends on.
            large.push_back(icon.draw(size));
            const QString file = QStringLiteral("/%1-%2.png").arg(icon.largeImages).arg(size);
            ok = writeFile(directory + file, pngFile(large.back())) && ok;
        }
        // The program file's icon: the main window's two 16-colour images, then the same
        // drawing in full colour at 48, 64 and 256 pixels for Explorer and the Start menu.
        if (QString(icon.name) == "japan_flag.ico") {
            std::vector<QImage> programLarge;
            for (std::size_t i = 0; i < std::size(kLargeIconSizes); ++i) {
                if (kLargeIconSizes[i] != 128) {
                    programLarge.push_back(large[i]);
                }
            }
            ok = writeFile(directory + "/platewise.ico", icoFile(images, programLarge)) && ok;
        }
    }
    // The SVG is written after all icons and its result is combined with theirs.
    return writeFile(directory + "/platewise.svg", flagSvg()) && ok;
}

} // namespace pictures
