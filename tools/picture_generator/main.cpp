// picture_generator: draws the icons and photographs of Platewise into a resources folder.
//   picture_generator <resources-dir> <latin-regular.ttf> <latin-bold.ttf> <japanese-font>
// Writes <resources-dir>/icons/*.ico, the icons' PNG images, platewise.svg and
// <resources-dir>/photos/engine_bay.jpg and data_plate.jpg.
#include "canvas.hpp"
#include "pictures.hpp"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Registers the font file with the application and returns a family it provides; when the file
// yields no family the program stops with status 1, before any output folder is made.
QString loadFamily(const QString& file) {
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        std::fprintf(stderr, "cannot load font %s\n", qPrintable(file));
        std::exit(1);
    }
    // A collection of CJK faces: prefer the Japanese glyph forms.
    for (const QString& family : families) {
        // When one file provides several families, the first whose name ends in " JP" wins;
        // otherwise the first listed.
        if (family.endsWith(" JP")) {
            return family;
        }
    }
    return families.first();
}

constexpr int kJpegQuality = 94;

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets the generator run without a display; a platform already set in
    // the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name plus four arguments; anything else prints the usage and returns 2, apart
    // from the 1 of failures.
    if (args.size() != 5) {
        std::fprintf(stderr,
                     "usage: %s <resources-dir> <latin-regular.ttf> <latin-bold.ttf> "
                     "<japanese-font>\n",
                     argv[0]);
        return 2;
    }
    const QDir root(args[1]);
    pictures::Fonts fonts;
    fonts.latin = loadFamily(args[2]);
    fonts.latinBold = loadFamily(args[3]);
    fonts.japanese = loadFamily(args[4]);

    // mkpath also succeeds when the folder already exists.
    if (!root.mkpath("icons") || !root.mkpath("photos")) {
        std::fprintf(stderr, "cannot create the output folders under %s\n", argv[1]);
        return 1;
    }
    // Each later step puts ok last, so every picture is attempted even after one fails.
    bool ok = pictures::writeIcons(root.filePath("icons"));
    ok = pictures::saveJpeg(pictures::engineBayPhoto(), root.filePath("photos/engine_bay.jpg"),
                            kJpegQuality) &&
         ok;
    ok = pictures::saveJpeg(pictures::dataPlatePhoto(fonts), root.filePath("photos/data_plate.jpg"),
                            kJpegQuality) &&
         ok;
    if (!ok) {
        std::fprintf(stderr, "writing the pictures failed\n");
        return 1;
    }
    return 0;
}
