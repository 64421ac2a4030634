#include "qt/design_font.hpp"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>

#include <cmath>

namespace platewise {

namespace {

const QString stand_in_family = QStringLiteral("Platewise Sans");

// Horizontal stretch, in percent, that brings Liberation Sans to the widths of the
// original face: the two prompts of the main window fill their boxes within a few pixels.
constexpr int stand_in_stretch = 96;

// Registers a font compiled into the program straight from the program's own memory. By
// its resource path Qt would copy the whole file twice, once to register it and once more
// when it draws the first glyph; from the data, FreeType reads the font where it lies.
void register_embedded_font(const QString& path) {
    const QResource resource(path);
    const QByteArray data =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                      static_cast<qsizetype>(resource.size()))
            : resource.uncompressedData();
    QFontDatabase::addApplicationFontFromData(data);
}

} // namespace

void register_design_fonts() {
    static const bool registered = [] {
        register_embedded_font(QStringLiteral(":/fonts/PlatewiseSans-Regular.ttf"));
        register_embedded_font(QStringLiteral(":/fonts/PlatewiseSans-Bold.ttf"));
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

QFont design_font(const DesignFont& font) {
    return design_font(font.points, font.bold);
}

} // namespace platewise
