#include "forms/design_font.hpp"

#include <QFontDatabase>
#include <QString>

#include <cmath>

namespace platewise {

namespace {

const QString stand_in_family = QStringLiteral("Liberation Sans");

// Horizontal stretch, in percent, that brings Liberation Sans to the widths of the
// original face: the two prompts of the main window fill their boxes within a few pixels.
constexpr int stand_in_stretch = 96;

} // namespace

void register_design_fonts() {
    static const bool registered = [] {
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
        return true;
    }();
    (void)registered;
}

QFont design_font(double points, bool bold) {
    register_design_fonts();
    QFont font(stand_in_family);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStretch(stand_in_stretch);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace platewise
