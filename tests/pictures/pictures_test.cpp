// The icons and photographs compiled into the program: their file structure, read byte by
// byte, and a few checks of what they show.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Reads a whole resource file. Returns an empty array when the file cannot be opened; callers test
// for that with isEmpty, or parseIcon rejects it as too short for a header.
QByteArray resource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Little-endian reads at a byte offset, as icon and bitmap headers store their numbers. Neither
// checks bounds, so the bytes at at to at + 1 (or at + 3) must lie inside the array. le16 widens
// its result to quint32.
quint32 le16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
qint32 le32(const QByteArray& bytes, qsizetype at) {
    // Signed, so sizes and offsets read with it are compared to file.size() in signed arithmetic.
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

// One image of an icon file, decoded from its bitmap: palette indices and mask bits.
struct IconImage {
    // Side length in pixels; index and transparent each hold size × size entries.
    int size = 0;
    // Sixteen colours, taken from the bitmap's colour table.
    std::vector<QRgb> palette;
    std::vector<int> index;        // row by row from the top
    std::vector<bool> transparent; // mask bit set

    // color, clear and at take top-down coordinates and index without checks, so x and y must lie
    // in 0 to size - 1.
    QRgb color(int x, int y) const { return palette[static_cast<std::size_t>(at(x, y))]; }
    bool clear(int x, int y) const { return transparent[static_cast<std::size_t>(y * size + x)]; }
    int at(int x, int y) const { return index[static_cast<std::size_t>(y * size + x)]; }
};

// Parses a classic icon file whose images are all 4-bit bitmaps with a mask. Fails the
// running test (and returns nothing) at the first thing that does not fit that layout.
std::optional<std::vector<IconImage>> parseIcon(const QByteArray& file) {
    // QVERIFY and QCOMPARE expand to a bare return and work only in void functions. This helper
    // therefore records the failure with QTest::qFail and hands back an empty result for the
    // caller to return. The reported line is always this lambda's; the message carries the reason.
    auto fail = [](const char* what) {
        QTest::qFail(what, __FILE__, __LINE__);
        return std::optional<std::vector<IconImage>>();
    };
    // ICO header: a reserved word of 0, type 1, then the image count at offset 4.
    if (file.size() < 6 || le16(file, 0) != 0 || le16(file, 2) != 1)
        return fail("no icon directory header");
    const int count = static_cast<int>(le16(file, 4));
    // Directory entries are 16 bytes each after the 6-byte header. end tracks where the next image
    // must begin, starting right after the directory.
    qsizetype end = 6 + 16 * count;
    std::vector<IconImage> images;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        if (entry + 16 > file.size())
            return fail("directory entry beyond the end of the file");
        // Entry layout: width and height bytes, colour count at +2, bit count at +6, image size at
        // +8 and offset at +12.
        const int width = static_cast<unsigned char>(file[entry]);
        const int height = static_cast<unsigned char>(file[entry + 1]);
        const qint32 bytes = le32(file, entry + 8);
        const qint32 offset = le32(file, entry + 12);
        if (width != height || static_cast<unsigned char>(file[entry + 2]) != 16 ||
            le16(file, entry + 6) != 4)
            return fail("directory entry is not a square 16-colour image");
        // Images must follow the directory and each other with no gap or overlap, and must not run
        // past the file. With two images, the first starts at 6 + 32 = 38.
        if (offset != end || offset + bytes > file.size())
            return fail("images are not stored one after another inside the file");
        end = offset + bytes;

        const int n = width;
        const qsizetype b = offset;
        // Bitmap header: size 40, width n, height 2n (colour rows plus mask rows), one plane, 4
        // bits per pixel, compression 0.
        if (le32(file, b) != 40 || le32(file, b + 4) != n || le32(file, b + 8) != 2 * n ||
            le16(file, b + 12) != 1 || le16(file, b + 14) != 4 || le32(file, b + 16) != 0)
            return fail("bitmap header is not an uncompressed 4-bit one of doubled height");
        const qint32 used = le32(file, b + 32);
        // Colours used is read at +32; 0 stands for the full 16 of a 4-bit image.
        if (used != 0 && used != 16)
            return fail("palette is not of 16 colours");
        // Rows are padded to multiples of 4 bytes. For n = 32, colour rows take 16 bytes and mask
        // rows 4, so the image must be 40 + 64 + 20 × 32 = 744 bytes. For n = 16 they take 8 and
        // 4, giving 296.
        const int xorStride = ((n * 4 + 31) / 32) * 4;
        const int andStride = ((n + 31) / 32) * 4;
        if (bytes != 40 + 16 * 4 + (xorStride + andStride) * n)
            return fail("image size does not match bitmap, palette and mask");

        IconImage image;
        image.size = n;
        // Colour table entries are stored blue, green, red, reserved, hence the reversed reads
        // into qRgb.
        for (int k = 0; k < 16; ++k) {
            const qsizetype c = b + 40 + 4 * k;
            image.palette.push_back(qRgb(static_cast<unsigned char>(file[c + 2]),
                                         static_cast<unsigned char>(file[c + 1]),
                                         static_cast<unsigned char>(file[c])));
        }
        // Colour rows start after the 40-byte header and the 64-byte colour table; the mask rows
        // follow right after all n colour rows.
        const qsizetype xorStart = b + 40 + 64;
        const qsizetype andStart = xorStart + static_cast<qsizetype>(xorStride) * n;
        image.index.resize(static_cast<std::size_t>(n * n));
        image.transparent.resize(static_cast<std::size_t>(n * n));
        for (int y = 0; y < n; ++y) {
            const int row = n - 1 - y; // rows are stored bottom-up
            for (int x = 0; x < n; ++x) {
                const auto byte =
                    static_cast<unsigned char>(file[xorStart + row * xorStride + x / 2]);
                const auto mask =
                    static_cast<unsigned char>(file[andStart + row * andStride + x / 8]);
                const auto i = static_cast<std::size_t>(y * n + x);
                // Two pixels per byte, with the left one in the high nibble: x = 5 reads the low
                // nibble of byte 2.
                image.index[i] = x % 2 == 0 ? byte >> 4 : byte & 0x0F;
                // One mask bit per pixel, most significant bit first: x = 10 tests bit 0x20 of
                // byte 1.
                image.transparent[i] = (mask & (0x80 >> (x % 8))) != 0;
            }
        }
        images.push_back(std::move(image));
    }
    // Bytes after the last image are rejected too, so a file that passes holds exactly the header,
    // the directory and its images.
    if (end != file.size())
        return fail("the file holds bytes after its last image");
    return images;
}

// Colour classes for the checks of what the pictures show.
bool isRed(QRgb c) {
    // Each colour class is a window on the red, green and blue channels, and a colour belongs to
    // it only when every condition holds.
    return qRed(c) > 150 && qGreen(c) < 80 && qBlue(c) < 90;
}
bool isWhite(QRgb c) {
    return qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225;
}
bool isNavy(QRgb c) {
    return qBlue(c) > 70 && qBlue(c) < 200 && qRed(c) < 60 && qGreen(c) < 60;
}
bool isDarkGreen(QRgb c) {
    return qGreen(c) > 60 && qGreen(c) < 170 && qRed(c) < 60 && qBlue(c) < 60;
}
bool isOceanBlue(QRgb c) {
    // Blue must exceed green by more than 30: qRgb(30, 90, 180) is ocean blue, while qRgb(30, 160,
    // 180) is not.
    return qBlue(c) > 80 && qBlue(c) > qGreen(c) + 30 && qRed(c) < 80;
}
bool isLandGreen(QRgb c) {
    // Green must exceed red by more than 60, and blue may go up to 109.
    return qGreen(c) > 90 && qGreen(c) > qRed(c) + 60 && qBlue(c) < 110;
}
bool isYellow(QRgb c) {
    return qRed(c) > 190 && qGreen(c) > 160 && qBlue(c) < 100;
}
bool isBlue(QRgb c) {
    return qBlue(c) > 170 && qRed(c) < 110 && qGreen(c) < 150;
}

// Maps the class names used in data rows to predicates. An unknown name gives false, so a misspelt
// row fails instead of passing.
bool matches(const QString& kind, QRgb c) {
    if (kind == "red")
        return isRed(c);
    if (kind == "white")
        return isWhite(c);
    if (kind == "navy")
        return isNavy(c);
    if (kind == "dark green")
        return isDarkGreen(c);
    return false;
}

// The SOF segment of a JPEG file: the first start-of-frame marker before the scan.
struct Frame {
    // The marker byte that follows 0xFF, such as 0xC0 or 0xC2.
    int marker = 0;
    int precision = 0;
    int height = 0;
    int width = 0;
    // The sampling byte holds the horizontal factor in its high nibble and the vertical factor in
    // its low nibble.
    std::vector<std::pair<int, int>> components; // id, sampling factors (h << 4 | v)
};

// Walks the marker segments after the start bytes FF D8 and returns the first frame segment.
// Returns nullopt when the file does not start with FF D8, when a segment does not begin with
// 0xFF, when the scan comes first, or when the walk runs off the end.
std::optional<Frame> jpegFrame(const QByteArray& file) {
    auto u8 = [&file](qsizetype i) {
        return static_cast<int>(static_cast<unsigned char>(file[i]));
    };
    if (file.size() < 4 || u8(0) != 0xFF || u8(1) != 0xD8)
        return std::nullopt;
    qsizetype i = 2;
    while (i + 4 <= file.size()) {
        if (u8(i) != 0xFF)
            return std::nullopt;
        const int marker = u8(i + 1);
        // The big-endian length counts its own two bytes but not the marker, so the next segment
        // starts at i + 2 + length. An FF E0 segment of length 16 at offset 2 is followed by one
        // at 20.
        const int length = u8(i + 2) << 8 | u8(i + 3);
        // Markers C0 to CF are frame types except C4, C8 and CC, which are other segment kinds.
        const bool sof =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // A frame whose length runs past the file is not parsed; the walk then steps beyond the
        // end and returns nullopt.
        if (sof && i + 2 + length <= file.size()) {
            Frame frame;
            frame.marker = marker;
            // Frame body: precision byte, big-endian height and width, a component count, then
            // three bytes per component, of which the id and sampling byte are kept.
            frame.precision = u8(i + 4);
            frame.height = u8(i + 5) << 8 | u8(i + 6);
            frame.width = u8(i + 7) << 8 | u8(i + 8);
            for (int k = 0; k < u8(i + 9); ++k)
                frame.components.emplace_back(u8(i + 10 + 3 * k), u8(i + 11 + 3 * k));
            return frame;
        }
        if (marker == 0xDA) // start of scan without a frame
            return std::nullopt;
        i += 2 + length;
    }
    return std::nullopt;
}

// Bounding box of the pixels of a colour class (null when there are none) and their count.
struct Found {
    // Starts null. Each matching pixel adds a 1 × 1 rectangle with |=, so the box becomes the
    // union of those pixels.
    QRect box;
    int count = 0;
};

// Visits every pixel once, testing it with the given colour class.
Found find(const QImage& image, bool (*kind)(QRgb)) {
    Found found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (kind(image.pixel(x, y))) {
                found.box |= QRect(x, y, 1, 1);
                ++found.count;
            }
    return found;
}

QImage photo(const QString& path) {
    QImageReader reader(path);
    // Converts to RGB32 so every pixel has the same layout whatever the JPEG decodes to. A failed
    // read stays a null image, which callers check.
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// QTest runs each private slot as a test. A slot with a _data twin runs once per row the twin adds
// and fetches that row's columns with QFETCH.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Four icon resources, reused by qt_reads_both_icon_images.
    void icon_files_hold_a_32_and_a_16_pixel_image_at_4_bits_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("flag of Japan") << ":/icons/japan_flag.ico";
        QTest::newRow("About") << ":/icons/about.ico";
        QTest::newRow("data plate") << ":/icons/data_plate.ico";
        QTest::newRow("globe pointer") << ":/icons/globe.ico";
    }
    void icon_files_hold_a_32_and_a_16_pixel_image_at_4_bits() {
        QFETCH(QString, path);
        const QByteArray bytes = resource(path);
        // An empty read means the resource is missing; without this check it would show up only as
        // a header failure in parseIcon.
        QVERIFY2(!bytes.isEmpty(), qPrintable(path));
        const auto images = parseIcon(bytes);
        if (!images)
            return; // parseIcon has failed the test with its reason
        // Directory order matters: the 32-pixel image first, then the 16-pixel one.
        QCOMPARE(images->size(), std::size_t(2));
        QCOMPARE((*images)[0].size, 32);
        QCOMPARE((*images)[1].size, 16);
        for (const IconImage& image : *images) {
            int clear = 0;
            for (int y = 0; y < image.size; ++y)
                for (int x = 0; x < image.size; ++x)
                    if (image.clear(x, y)) {
                        ++clear;
                        // Masked pixels must be black in the colour bitmap to show nothing.
                        QCOMPARE(image.color(x, y) & 0xFFFFFF, QRgb(0));
                    }
            // Two bounds on the transparent count: at least one pixel must be masked, but fewer
            // than half of them (512 at 32 pixels, 128 at 16).
            QVERIFY2(clear > 0, "the mask makes no pixel transparent");
            QVERIFY2(clear < image.size * image.size / 2, "the mask hides most of the image");
        }
    }

    // Single-pixel spot checks, in the top-down coordinates parseIcon produces. kind is either
    // "transparent" or a name that matches knows.
    void icon_pixels_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("image"); // 0: 32 x 32, 1: 16 x 16
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("kind"); // "transparent" or a colour class
        const QString flag = ":/icons/japan_flag.ico";
        QTest::newRow("flag 32 band above") << flag << 0 << QPoint(16, 1) << "transparent";
        QTest::newRow("flag 32 band below") << flag << 0 << QPoint(16, 30) << "transparent";
        QTest::newRow("flag 32 disc") << flag << 0 << QPoint(16, 16) << "red";
        QTest::newRow("flag 32 field left") << flag << 0 << QPoint(5, 16) << "white";
        QTest::newRow("flag 32 field right") << flag << 0 << QPoint(27, 16) << "white";
        QTest::newRow("flag 16 band above") << flag << 1 << QPoint(8, 0) << "transparent";
        QTest::newRow("flag 16 band below") << flag << 1 << QPoint(8, 15) << "transparent";
        QTest::newRow("flag 16 disc") << flag << 1 << QPoint(8, 8) << "red";
        QTest::newRow("flag 16 field") << flag << 1 << QPoint(2, 7) << "white";
        const QString about = ":/icons/about.ico";
        QTest::newRow("about 32 corner") << about << 0 << QPoint(0, 0) << "transparent";
        QTest::newRow("about 32 far corner") << about << 0 << QPoint(31, 31) << "transparent";
        QTest::newRow("about 32 disc") << about << 0 << QPoint(7, 16) << "navy";
        QTest::newRow("about 32 letter stem") << about << 0 << QPoint(16, 19) << "white";
        QTest::newRow("about 32 letter dot") << about << 0 << QPoint(16, 8) << "white";
        QTest::newRow("about 32 between dot and stem") << about << 0 << QPoint(16, 11) << "navy";
        QTest::newRow("about 16 corner") << about << 1 << QPoint(15, 0) << "transparent";
        QTest::newRow("about 16 disc") << about << 1 << QPoint(3, 8) << "navy";
        QTest::newRow("about 16 letter") << about << 1 << QPoint(8, 10) << "white";
        const QString plate = ":/icons/data_plate.ico";
        QTest::newRow("plate 32 corner") << plate << 0 << QPoint(0, 31) << "transparent";
        QTest::newRow("plate 32 disc") << plate << 0 << QPoint(5, 16) << "dark green";
        QTest::newRow("plate 32 question dot") << plate << 0 << QPoint(16, 24) << "white";
        QTest::newRow("plate 32 below the hook") << plate << 0 << QPoint(12, 21) << "dark green";
        QTest::newRow("plate 16 corner") << plate << 1 << QPoint(0, 0) << "transparent";
        QTest::newRow("plate 16 disc") << plate << 1 << QPoint(13, 8) << "dark green";
        const QString globe = ":/icons/globe.ico";
        QTest::newRow("globe 32 corner") << globe << 0 << QPoint(0, 0) << "transparent";
        QTest::newRow("globe 32 other corner") << globe << 0 << QPoint(31, 0) << "transparent";
        QTest::newRow("globe 16 corner") << globe << 1 << QPoint(15, 15) << "transparent";
    }
    void icon_pixels() {
        QFETCH(QString, path);
        QFETCH(int, image);
        QFETCH(QPoint, at);
        QFETCH(QString, kind);
        const auto images = parseIcon(resource(path));
        if (!images)
            return;
        // Guards the image column before indexing, because the vector holds as many images as the
        // file lists.
        QVERIFY(static_cast<std::size_t>(image) < images->size());
        const IconImage& icon = (*images)[static_cast<std::size_t>(image)];
        if (kind == "transparent") {
            QVERIFY(icon.clear(at.x(), at.y()));
        } else {
            // Opacity is checked first, so a masked pixel fails with its own message instead of as
            // a black colour.
            QVERIFY2(!icon.clear(at.x(), at.y()), "pixel is transparent");
            const QRgb c = icon.color(at.x(), at.y());
            // The failure message shows the colour as six hex digits, with alpha masked off.
            QVERIFY2(
                matches(kind, c),
                qPrintable(
                    QString("colour %1 is not %2").arg(c & 0xFFFFFF, 6, 16, QChar('0')).arg(kind)));
        }
    }

    // The window icons' full-colour images for high scale factors: the drawing of the icon
    // file's 32-pixel image, larger. Scaled down to 32 pixels, each covers the same pixels
    // (but for a few at the edge, where 48 pixels do not scale down evenly) and differs from
    // it by little more than the 16-colour palette's steps (4 to 5 levels on average).
    void large_icon_images_are_the_32_pixel_image_larger_data() {
        // Each row pairs a large PNG with the icon file it enlarges, and with a point in the
        // 32-pixel image whose colour class the PNG must show there.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("size");
        QTest::addColumn<QPoint>("at"); // in the 32-pixel image
        QTest::addColumn<QString>("kind");
        struct Icon {
            const char* name;
            const char* pngs;
            const char* ico;
            QPoint at;
            const char* kind;
        };
        const Icon icons[] = {
            {"flag", ":/icons/platewise-%1.png", ":/icons/japan_flag.ico", {16, 16}, "red"},
            {"about", ":/icons/about-%1.png", ":/icons/about.ico", {16, 19}, "white"},
            {"plate", ":/icons/data_plate-%1.png", ":/icons/data_plate.ico", {5, 16}, "dark green"},
        };
        // Three icons times four sizes give twelve rows, named like "flag 48"; %1 in each path
        // pattern takes the size.
        for (const Icon& icon : icons)
            for (const int size : {48, 64, 128, 256})
                QTest::addRow("%s %d", icon.name, size)
                    << QString::fromLatin1(icon.pngs).arg(size) << QString::fromLatin1(icon.ico)
                    << size << icon.at << QString::fromLatin1(icon.kind);
    }
    void large_icon_images_are_the_32_pixel_image_larger() {
        QFETCH(QString, path);
        QFETCH(QString, icon);
        QFETCH(int, size);
        QFETCH(QPoint, at);
        QFETCH(QString, kind);
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage large = reader.read().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(large.size(), QSize(size, size));
        QVERIFY(large.hasAlphaChannel());
        const auto images = parseIcon(resource(icon));
        if (!images)
            return;
        // Index 0 is the 32-pixel image, as the structure test requires.
        const IconImage& small = (*images)[0];
        QCOMPARE(small.size, 32);

        // The row's point in the middle of its pixel, at the large size: not smoothed away.
        const double scale = size / 32.0;
        // The centre of pixel at, scaled up: at size 48 the point (16, 16) maps to 16.5 × 1.5 =
        // 24.75, truncated to 24; at 256 it maps to 132.
        const QRgb middle = large.pixel(static_cast<int>((at.x() + 0.5) * scale),
                                        static_cast<int>((at.y() + 0.5) * scale));
        QCOMPARE(qAlpha(middle), 255);
        QVERIFY2(matches(kind, middle), qPrintable(QString("colour %1 is not %2")
                                                       .arg(middle & 0xFFFFFF, 6, 16, QChar('0'))
                                                       .arg(kind)));

        // Smooth downscaling blends each block of large pixels into one, so the result lines up
        // pixel for pixel with the 32-pixel icon.
        const QImage scaled = large.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32);
        int coverDiffers = 0, opaque = 0;
        long long difference = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb c = scaled.pixel(x, y);
                // Cover agrees when the icon's mask bit and alpha below 128 give the same answer.
                // Up to 16 disagreements are allowed.
                coverDiffers += small.clear(x, y) != (qAlpha(c) < 128);
                // Colours are compared only where both images are fully opaque, since a partly
                // transparent pixel blends in its background.
                if (small.clear(x, y) || qAlpha(c) < 255)
                    continue;
                ++opaque;
                const QRgb d = small.color(x, y);
                difference += std::abs(qRed(c) - qRed(d)) + std::abs(qGreen(c) - qGreen(d)) +
                              std::abs(qBlue(c) - qBlue(d));
            }
        QVERIFY2(coverDiffers <= 16,
                 qPrintable(QString("%1 pixels differ in their cover").arg(coverDiffers)));
        // More than 341 pixels (1024 / 3) must be compared, so the mean rests on enough of the
        // picture.
        QVERIFY2(opaque > 32 * 32 / 3, "too few opaque pixels to compare");
        // The summed difference over three channels is divided by the opaque count and by 3,
        // giving the mean difference per channel, which must stay below 8 levels.
        const double mean = static_cast<double>(difference) / opaque / 3;
        QVERIFY2(mean < 8.0, qPrintable(QString("colours differ by %1 on average").arg(mean)));
    }

    void globe_shows_blue_oceans_and_green_land_data() {
        QTest::addColumn<int>("image");
        QTest::newRow("32 x 32") << 0;
        QTest::newRow("16 x 16") << 1;
    }
    // Ocean and land are counted separately among opaque pixels, so a pixel may count toward
    // neither class.
    void globe_shows_blue_oceans_and_green_land() {
        QFETCH(int, image);
        const auto images = parseIcon(resource(":/icons/globe.ico"));
        if (!images)
            return;
        const IconImage& globe = (*images)[static_cast<std::size_t>(image)];
        int opaque = 0, ocean = 0, land = 0, landInMiddle = 0;
        for (int y = 0; y < globe.size; ++y)
            for (int x = 0; x < globe.size; ++x) {
                if (globe.clear(x, y))
                    continue;
                ++opaque;
                const QRgb c = globe.color(x, y);
                ocean += isOceanBlue(c);
                land += isLandGreen(c);
                // The Americas face the viewer: land in the middle third of the disc.
                const bool middle = x >= globe.size / 3 && x < 2 * globe.size / 3;
                landInMiddle += isLandGreen(c) && middle;
            }
        // A disc fills about 78 % of its square.
        QVERIFY2(opaque > globe.size * globe.size * 6 / 10, "the globe is not a full disc");
        QVERIFY2(ocean > opaque * 4 / 10, "too little ocean");
        QVERIFY2(land > opaque / 8, "too little land");
        QVERIFY2(landInMiddle > land / 4, "no land in the middle of the globe");
    }

    // What the program sees when it loads the icons through Qt's reader.
    void qt_reads_both_icon_images_data() {
        // The same four icon paths as the structure test.
        icon_files_hold_a_32_and_a_16_pixel_image_at_4_bits_data();
    }
    void qt_reads_both_icon_images() {
        QFETCH(QString, path);
        QImageReader reader(path);
        // Qt's reader must choose the ICO format and see exactly two images, each square and with
        // an alpha channel built from its mask.
        QCOMPARE(reader.format(), QByteArray("ico"));
        QCOMPARE(reader.imageCount(), 2);
        QList<int> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            // jumpToImage selects an image by index before read, so each image is read once.
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.width(), image.height());
            QVERIFY(image.hasAlphaChannel());
            sizes << image.width();
        }
        // Sorting makes the check independent of the order in which the reader reports the images.
        std::sort(sizes.begin(), sizes.end());
        QCOMPARE(sizes, QList<int>({16, 32}));
    }

    void photographs_are_baseline_colour_jpegs_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("engine bay") << ":/photos/engine_bay.jpg" << QSize(640, 480);
        QTest::newRow("data plate") << ":/photos/data_plate.jpg" << QSize(320, 240);
    }
    // Checks each photograph twice: through QImageReader, as the program loads it, and by reading
    // the JPEG frame header directly from its bytes.
    void photographs_are_baseline_colour_jpegs() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        // size() must report the row's size before any decoding, and the decoded image must match
        // it.
        QCOMPARE(reader.size(), size);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
        QVERIFY(!image.isGrayscale());

        const QByteArray bytes = resource(path);
        const auto frame = jpegFrame(bytes);
        QVERIFY2(frame, "no start-of-frame segment before the scan");
        QCOMPARE(frame->marker, 0xC0); // baseline; 0xC2 would be progressive
        // Also rejects a progressive frame marker anywhere in the file, not only in the first
        // frame.
        QVERIFY(!bytes.contains("\xFF\xC2"));
        QCOMPARE(frame->precision, 8);
        QCOMPARE(QSize(frame->width, frame->height), size);
        // Y, Cb and Cr; luminance sampled 2 x 2, chrominance once per 2 x 2 block (4:2:0).
        const std::vector<std::pair<int, int>> components = {{1, 0x22}, {2, 0x11}, {3, 0x11}};
        QCOMPARE(frame->components, components);
    }

    void engine_bay_is_a_red_car_with_the_plate_circled_at_the_left() {
        const QImage image = photo(":/photos/engine_bay.jpg");
        QVERIFY(!image.isNull());
        long long r = 0, g = 0, b = 0;
        int reddish = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                r += qRed(c);
                g += qGreen(c);
                b += qBlue(c);
                // A pixel counts as strongly red when red exceeds twice green plus 20 and twice
                // blue plus 20: (200, 60, 50) counts, since 200 > 140 and 200 > 120.
                reddish += qRed(c) > 2 * qGreen(c) + 20 && qRed(c) > 2 * qBlue(c) + 20;
            }
        // Red must exceed 1.5 times both green and blue in total, and strongly red pixels must
        // make up over a quarter of the picture (76800 at the 640 × 480 checked above).
        QVERIFY2(r > g * 3 / 2 && r > b * 3 / 2, "the picture is not dominated by red");
        QVERIFY2(reddish > image.width() * image.height() / 4, "too little red paint");

        // The yellow ellipse, and nothing else yellow: at the left edge, a little below the
        // middle.
        const Found yellow = find(image, isYellow);
        QVERIFY2(yellow.count > 150, "no yellow ellipse");
        // At 640 × 480 the box must start before x = 20 and end before x = 160, and its centre row
        // must lie between 240 and 360.
        QVERIFY2(yellow.box.left() < 20, "the ellipse is not at the left edge");
        QVERIFY2(yellow.box.right() < image.width() / 4, "yellow far from the left edge");
        const int middle = yellow.box.center().y();
        QVERIFY2(middle > image.height() / 2 && middle < image.height() * 3 / 4,
                 "the ellipse is not a little below the middle");
        // Inside it, the light plate.
        int light = 0;
        // Shrinks the box by 8 pixels on each side to keep the ellipse's own outline out of the
        // count. A light pixel has red and green above 150 and blue above 140.
        const QRect inner = yellow.box.adjusted(8, 8, -8, -8);
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x) {
                const QRgb c = image.pixel(x, y);
                light += qRed(c) > 150 && qGreen(c) > 150 && qBlue(c) > 140;
            }
        QVERIFY2(light > 200, "no light plate inside the ellipse");
    }

    // Looks for two coloured outlines on the plate photo and checks where they lie relative to
    // each other and to the edges of the picture.
    void data_plate_has_the_vin_in_blue_above_the_model_number_in_yellow() {
        const QImage image = photo(":/photos/data_plate.jpg");
        QVERIFY(!image.isNull());
        const Found blue = find(image, isBlue);
        const Found yellow = find(image, isYellow);
        QVERIFY2(blue.count > 200, "no blue outline");
        QVERIFY2(yellow.count > 150, "no yellow outline");
        // Outlines, not filled areas: few pixels for the area they enclose.
        QVERIFY(blue.count < blue.box.width() * blue.box.height() / 3);
        QVERIFY(yellow.count < yellow.box.width() * yellow.box.height() / 3);
        // The VIN line comes before the model number line and is longer (17 against 9
        // characters); neither outline touches the rivets at the plate's sides.
        QVERIFY(blue.box.bottom() < yellow.box.top());
        QVERIFY(blue.box.width() > yellow.box.width() * 3 / 2);
        for (const QRect& box : {blue.box, yellow.box}) {
            // At 320 × 240, each box must lie between x = 32 and x = 288 and end above y = 120.
            QVERIFY(box.left() > image.width() / 10);
            QVERIFY(box.right() < image.width() * 9 / 10);
            QVERIFY(box.bottom() < image.height() / 2);
        }
        // The model number starts its line: its outline's left edge is left of the middle,
        // and unmarked text follows it on the right.
        QVERIFY(yellow.box.left() < image.width() / 3);
        int dark = 0;
        // Scans the rows the yellow box spans, from 4 pixels past its right edge up to 80 % of the
        // width, counting pixels with qGray below 90 as stamped text.
        for (int y = yellow.box.top(); y <= yellow.box.bottom(); ++y)
            for (int x = yellow.box.right() + 4; x < image.width() * 8 / 10; ++x)
                dark += qGray(image.pixel(x, y)) < 90;
        QVERIFY2(dark > 40, "no stamped text after the model number");
    }
};

// QTEST_MAIN supplies main and runs every PicturesTest slot. Because the Q_OBJECT class is
// declared in this .cpp, its moc output is included right below.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
