// The data plate window: its frame, both pictures and how the window cuts them off, the
// texts, the photographs as tab stops without a focus mark, and reopening with fresh
// pictures.

#include "qt/application.hpp"
#include "qt/data_plate_window.hpp"
#include "qt/main_window.hpp"
#include "qt/picture_box.hpp"
#include "window_test.hpp"

#include "label_checks.hpp"
#include "window_icon_checks.hpp"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>

using platewise::DataPlateWindow;
using platewise::PictureBox;
using platewise::testing::from_twips;

namespace {

QImage image_of(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage photograph(const char* file) {
    return QImage(QString::fromLatin1(file)).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class DataPlateWindowTest : public platewise::testing::WindowTest<DataPlateWindow> {
    Q_OBJECT

private slots:
    void window();
    void window_icon_data();
    void window_icon();
    void pictures_data();
    void pictures();
    void window_cuts_the_pictures_off();
    void labels_data();
    void labels();
    void photographs_take_the_focus_without_a_mark();
    void focused_photograph_is_announced_data();
    void focused_photograph_is_announced();
    void keys_and_clicks_do_nothing_data();
    void keys_and_clicks_do_nothing();
    void reopened_with_fresh_pictures_at_its_initial_place();

private:
    PictureBox* picture(const char* name) const {
        return window_->findChild<PictureBox*>(QString::fromLatin1(name));
    }
};

void DataPlateWindowTest::window() {
    QCOMPARE(window_->objectName(), QStringLiteral("Form3"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Data Plate Location"));
    QCOMPARE(window_->geometry(), QRect(420 / 15, 1665 / 15, 14415 / 15, 7230 / 15));
    QVERIFY(!window_->parentWidget());

    // Fixed size, close button only.
    QCOMPARE(window_->minimumSize(), QSize(961, 482));
    QCOMPARE(window_->maximumSize(), QSize(961, 482));
    const Qt::WindowFlags flags = window_->windowFlags();
    QCOMPARE(window_->windowType(), Qt::Window);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::MSWindowsFixedSizeDialogHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

void DataPlateWindowTest::window_icon_data() {
    platewise::testing::window_icon_sizes_data();
}

void DataPlateWindowTest::window_icon() {
    platewise::testing::check_window_icon(window_->windowIcon(),
                                          QStringLiteral(":/icons/data_plate.ico"),
                                          QStringLiteral(":/icons/data_plate-%1.png"));
}

void DataPlateWindowTest::pictures_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("picture_size");
    QTest::newRow("Picture2") << from_twips(0, 0, 9660, 7260) << ":/photos/engine_bay.jpg"
                              << QSize(640, 480);
    QTest::newRow("Picture1") << from_twips(9630, 0, 4860, 3660) << ":/photos/data_plate.jpg"
                              << QSize(320, 240);
}

void DataPlateWindowTest::pictures() {
    QFETCH(QRect, geometry);
    QFETCH(QString, file);
    QFETCH(QSize, picture_size);
    const QList<PictureBox*> found = window_->findChildren<PictureBox*>(QTest::currentDataTag());
    QCOMPARE(found.size(), 1);
    PictureBox* box = found.front();
    QCOMPARE(box->parentWidget(), window_.get());

    // The box is the picture plus a 2-pixel sunken 3D border on every side.
    QCOMPARE(box->geometry(), geometry);
    QCOMPARE(box->size(), picture_size + QSize(4, 4));
    QCOMPARE(box->frameShape(), QFrame::WinPanel);
    QCOMPARE(box->frameShadow(), QFrame::Sunken);
    QCOMPARE(box->frameWidth(), 2);

    // Drawn at its natural size, unscaled, its top-left pixel just inside the border.
    const QImage drawn = image_of(box->grab());
    const QImage expected = QImage(file).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.copy(QRect(QPoint(2, 2), picture_size)), expected);
    // The border is drawn, not the picture: the sunken panel is dark at the top left.
    QVERIFY(qGray(drawn.pixel(0, 0)) < qGray(drawn.pixel(box->width() - 1, box->height() - 1)));
}

void DataPlateWindowTest::window_cuts_the_pictures_off() {
    PictureBox* engine_bay = picture("Picture2");
    PictureBox* close_up = picture("Picture1");

    // The boxes' borders overlap in a strip 2 pixels wide; the close-up lies on top.
    const QRect overlap = engine_bay->geometry() & close_up->geometry();
    QCOMPARE(overlap, QRect(642, 0, 2, 244));
    QCOMPARE(window_->childAt(642, 100), close_up);
    QCOMPARE(window_->childAt(641, 100), engine_bay);

    // What the client area lets through: the close-up loses its right border and its
    // last 3 columns, the engine bay its bottom border.
    QCOMPARE(close_up->visibleRegion().boundingRect(), QRect(0, 0, 319, 244));
    QCOMPARE(engine_bay->visibleRegion().boundingRect(), QRect(0, 0, 644, 482));

    // And on screen: the window's last column shows column 316 of the close-up, its last
    // row the engine bay's last row of pixels.
    const QImage shown = image_of(window_->grab());
    QCOMPARE(shown.size(), QSize(961, 482));
    const QImage plate = photograph(":/photos/data_plate.jpg");
    const QImage bay = photograph(":/photos/engine_bay.jpg");
    for (int y = 0; y < 240; y += 7)
        QCOMPARE(shown.pixel(960, 2 + y), plate.pixel(316, y));
    for (int x = 0; x < 640; x += 11)
        QCOMPARE(shown.pixel(2 + x, 481), bay.pixel(x, 479));
}

void DataPlateWindowTest::labels_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label2") << from_twips(10260, 4095, 3435, 1230)
                            << "In the picture above, the VIN number is outlined in blue and the "
                               "model number is outlined in yellow. The last character in the "
                               "model number will end in either \"U\", \"V\" or \"N\".";
    QTest::newRow("Label1") << from_twips(10305, 5805, 3435, 870)
                            << "In the picture to the left, the data plate is circled in yellow. "
                               "It is located in front of the left radiator support bracket.";
}

void DataPlateWindowTest::labels() {
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    const QList<QLabel*> found = window_->findChildren<QLabel*>(QTest::currentDataTag());
    QCOMPARE(found.size(), 1);
    const QLabel* shown = found.front();

    // MS Sans Serif 9.75 pt regular, in the program's stand-in.
    check_window_label(shown, window_.get(), geometry, text, true, 13);
}

void DataPlateWindowTest::photographs_take_the_focus_without_a_mark() {
    // The photographs are the window's tab stops, the close-up first: it has the focus when
    // the window opens, Tab and Shift+Tab go from one to the other, a click focuses one.
    // Nothing shows where the focus is.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), picture("Picture1"));
    for (const char* name : {"Picture1", "Picture2"})
        QCOMPARE(picture(name)->focusPolicy(), Qt::StrongFocus);
    const QImage opened = image_of(window_->grab());

    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picture("Picture2"));
    QCOMPARE(image_of(window_->grab()), opened);
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picture("Picture1"));
    QTest::keyClick(window_.get(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), picture("Picture2"));
    QCOMPARE(image_of(window_->grab()), opened);

    QTest::mouseClick(picture("Picture1"), Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(QApplication::focusWidget(), picture("Picture1"));
    QCOMPARE(image_of(window_->grab()), opened);
}

void DataPlateWindowTest::focused_photograph_is_announced_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description"); // a part of it
    QTest::newRow("Picture2, by Tab") << 1 << "Engine bay photograph"
                                      << "circled in yellow";
    QTest::newRow("Picture1, by Tab and Tab") << 2 << "Data plate photograph"
                                              << "VIN is outlined in blue";
}

void DataPlateWindowTest::focused_photograph_is_announced() {
    // What a screen reader reads when the focus lands on a photograph (Qt tells it of the
    // focus change where one listens: accessibility_bus_check).
    QFETCH(int, tabs);
    QFETCH(QString, name);
    QFETCH(QString, description);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(window_.get(), Qt::Key_Tab);
    QAccessibleInterface* focused =
        QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    QVERIFY(focused);
    QVERIFY(focused->state().focused);
    QCOMPARE(focused->role(), QAccessible::Graphic);
    QCOMPARE(focused->text(QAccessible::Name), name);
    QVERIFY2(focused->text(QAccessible::Description).contains(description),
             qPrintable(focused->text(QAccessible::Description)));
}

void DataPlateWindowTest::keys_and_clicks_do_nothing_data() {
    QTest::addColumn<int>("key"); // 0: a click and a double click instead
    QTest::addColumn<QPoint>("where");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << QPoint();
    QTest::newRow("Enter") << int(Qt::Key_Return) << QPoint();
    QTest::newRow("Space") << int(Qt::Key_Space) << QPoint();
    QTest::newRow("Delete") << int(Qt::Key_Delete) << QPoint();
    QTest::newRow("click on the engine bay") << 0 << QPoint(300, 200);
    QTest::newRow("click on the close-up") << 0 << QPoint(800, 100);
    QTest::newRow("click on Label2") << 0 << QPoint(700, 290);
    QTest::newRow("click on Label1") << 0 << QPoint(700, 400);
}

void DataPlateWindowTest::keys_and_clicks_do_nothing() {
    QFETCH(int, key);
    QFETCH(QPoint, where);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    const QImage before = image_of(window_->grab());
    const QWidgetList windows = QApplication::topLevelWidgets();

    if (key) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    } else {
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, {}, where);
    }
    QCoreApplication::processEvents();

    QVERIFY(window_->isVisible());
    QCOMPARE(QApplication::topLevelWidgets(), windows);
    QCOMPARE(window_->geometry(), QRect(28, 111, 961, 482));
    QCOMPARE(image_of(window_->grab()), before);
}

void DataPlateWindowTest::reopened_with_fresh_pictures_at_its_initial_place() {
    window_.reset();
    platewise::MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    main.findChild<QAction*>(QStringLiteral("DataPlateLocation"))->trigger();
    auto* first = platewise::testing::open_window<DataPlateWindow>(QStringLiteral("Form3"));
    QVERIFY(first);
    QList<QPointer<PictureBox>> first_boxes;
    QList<QImage> first_images;
    for (const char* name : {"Picture1", "Picture2"}) {
        auto* box = first->findChild<PictureBox*>(QString::fromLatin1(name));
        first_boxes << box;
        first_images << image_of(box->grab());
    }
    first->move(first->pos() + QPoint(50, 50));
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<PictureBox>& box : first_boxes)
        QVERIFY(!box); // the pictures went with the window

    main.findChild<QAction*>(QStringLiteral("VINMode"))->trigger();
    auto* second = platewise::testing::open_window<DataPlateWindow>(QStringLiteral("Form3"));
    QVERIFY(second);
    QCOMPARE(second->geometry(), QRect(28, 111, 961, 482));
    int i = 0;
    for (const char* name : {"Picture1", "Picture2"}) {
        auto* box = second->findChild<PictureBox*>(QString::fromLatin1(name));
        QVERIFY(box);
        // A new box, built with the new window, showing the same photograph.
        QCOMPARE(image_of(box->grab()), first_images[i]);
        ++i;
    }
}

int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    DataPlateWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "data_plate_window_test.moc"
