#pragma once

// The window icons, size by size: at 16 and 32 pixels the icon file's 16-colour images, at
// 48 to 256 pixels the full-colour images of the same drawing, which high scale factors ask
// for.

#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>
#include <QTest>

namespace platewise::testing {

// One row a size the window icon offers, for a test function that runs check_window_icon.
inline void window_icon_sizes_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%d px", size) << size;
}

// The icon's image at the row's size is the icon file's (`icon_file`, an .ico resource) at 16
// and 32 pixels, and above them the image `large_images` names (a resource path with %1 for
// the size), not one of the others scaled.
inline void check_window_icon(const QIcon& icon, const QString& icon_file,
                              const QString& large_images) {
    QFETCH(int, size);
    QCOMPARE(icon.availableSizes(),
             (QList<QSize>{{32, 32}, {16, 16}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    const QSize square(size, size);
    const QImage expected = size <= 32 ? QIcon(icon_file).pixmap(square, 1.0).toImage()
                                       : QImage(large_images.arg(size));
    QCOMPARE(expected.size(), square);
    const QImage shown = icon.pixmap(square, 1.0).toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
             expected.convertToFormat(QImage::Format_ARGB32));
}

} // namespace platewise::testing
