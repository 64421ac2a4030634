#pragma once

// Desktop palettes for the window tests, and the contrast of text measured on what is
// drawn.

#include "screens/readable_text.hpp"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace platewise::testing {

// A palette from its 21 colours in QPalette::ColorRole order, as qt6ct's colour schemes
// list them: active and inactive alike, and the disabled ones.
inline QPalette palette_of(const QString& active, const QString& disabled) {
    QPalette palette;
    const QStringList normal = active.split(QLatin1Char(' '));
    const QStringList grey = disabled.split(QLatin1Char(' '));
    for (int role = 0; role < normal.size(); ++role) {
        const auto colour_role = static_cast<QPalette::ColorRole>(role);
        palette.setColor(QPalette::Active, colour_role, QColor(normal[role]));
        palette.setColor(QPalette::Inactive, colour_role, QColor(normal[role]));
        palette.setColor(QPalette::Disabled, colour_role, QColor(grey[role]));
    }
    return palette;
}

// What Qt's GTK 3 platform theme makes of GNOME's Adwaita:dark.
inline QPalette adwaita_dark() {
    return palette_of(
        QStringLiteral("#f0f0f0 #323232 #4b4b4b #2a2a2a #212121 #262626 #f0f0f0 #4b4b4b #f0f0f0 "
                       "#242424 #323232 #191919 #308cc6 #f0f0f0 #308cc6 #ff00ff #2b2b2b #000000 "
                       "#ffffdc #000000 #f0f0f0"),
        QStringLiteral("#828282 #323232 #4b4b4b #2a2a2a #bebebe #262626 #828282 #4b4b4b #828282 "
                       "#323232 #323232 #252525 #919191 #f0f0f0 #308cc6 #ff00ff #2b2b2b #000000 "
                       "#ffffdc #000000 #f0f0f0"));
}

// qt6ct's "darker" colour scheme.
inline QPalette qt6ct_darker() {
    return palette_of(
        QStringLiteral("#ffffff #424245 #979797 #5e5c5b #302f2e #4a4947 #ffffff #ffffff #ffffff "
                       "#3d3d3d #222020 #e7e4e0 #12608a #f9f9f9 #0986d3 #a70b06 #5c5b5a #ffffff "
                       "#3f3f36 #ffffff #80ffffff"),
        QStringLiteral("#808080 #424245 #979797 #5e5c5b #302f2e #4a4947 #808080 #ffffff #808080 "
                       "#3d3d3d #222020 #e7e4e0 #12608a #808080 #0986d3 #a70b06 #5c5b5a #ffffff "
                       "#3f3f36 #ffffff #80ffffff"));
}

inline Rgb rgb_of(QRgb pixel) {
    return {static_cast<unsigned char>(qRed(pixel)), static_cast<unsigned char>(qGreen(pixel)),
            static_cast<unsigned char>(qBlue(pixel))};
}

// The colour that covers most of a region of the image: what the text stands on.
inline QRgb background_of(const QImage& image, const QRect& region) {
    QHash<QRgb, int> counts;
    const QRect inside = region & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb most = 0;
    int most_count = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most_count) {
            most = it.key();
            most_count = it.value();
        }
    }
    return most;
}

// The pixel of a region that stands out most from the region's background.
inline QRgb most_contrasting(const QImage& image, const QRect& region) {
    const Rgb background = rgb_of(background_of(image, region));
    QRgb most = background_of(image, region);
    double most_contrast = 1.0;
    const QRect inside = region & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double contrast = contrast_ratio(rgb_of(image.pixel(x, y)), background);
            if (contrast > most_contrast) {
                most = image.pixel(x, y);
                most_contrast = contrast;
            }
        }
    }
    return most;
}

// Whether a pixel is the ink laid over the background at half strength or more, as the
// smoothed strokes of text in that colour are.
inline bool is_ink_over(QRgb pixel, const QColor& ink, const QColor& background) {
    const std::array<int, 3> shown{qRed(pixel), qGreen(pixel), qBlue(pixel)};
    const std::array<int, 3> full{ink.red(), ink.green(), ink.blue()};
    const std::array<int, 3> under{background.red(), background.green(), background.blue()};
    // The strength from the channel in which ink and background differ most.
    int widest = 0;
    for (int c = 1; c < 3; ++c)
        if (std::abs(full[c] - under[c]) > std::abs(full[widest] - under[widest]))
            widest = c;
    const double strength =
        double(shown[widest] - under[widest]) / double(full[widest] - under[widest]);
    if (strength < 0.5 || strength > 1.01)
        return false;
    for (int c = 0; c < 3; ++c)
        if (std::abs(under[c] + strength * (full[c] - under[c]) - shown[c]) > 6)
            return false;
    return true;
}

// The contrast of the text in a region of a rendered image: between its background and
// the pixel of the text that stands out most from it, the ink of a full stroke. Smoothed
// edges only ever lie between the two, so this is the contrast of the text itself. A
// region without text measures 1.
inline double text_contrast(const QImage& image, const QRect& region) {
    const Rgb background = rgb_of(background_of(image, region));
    double most = 1.0;
    const QRect inside = region & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            most = std::max(most, contrast_ratio(rgb_of(image.pixel(x, y)), background));
    return most;
}

} // namespace platewise::testing
