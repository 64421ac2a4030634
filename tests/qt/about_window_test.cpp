// The About window: its frame, its labels, the link and its pointer, and reopening.

#include "qt/about_window.hpp"
#include "qt/application.hpp"
#include "qt/link_label.hpp"
#include "qt/main_window.hpp"
#include "window_test.hpp"

#include "desktop_stand_in.hpp"
#include "label_checks.hpp"
#include "window_icon_checks.hpp"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

using platewise::AboutWindow;
using platewise::testing::from_twips;

namespace {

// "Version " and the first two numbers of the project's version as CMake passes it: raising
// the version in project() alone must change the label.
QString version_label() {
    // Splits a version such as "2.3.1" into "2", "3" and "1" and keeps the first two, giving
    // "Version 2.3"; the version must have at least two dot-separated numbers for at(1) to exist.
    const QStringList numbers = QStringLiteral(PLATEWISE_PROJECT_VERSION).split(u'.');
    return QStringLiteral("Version %1.%2").arg(numbers.at(0), numbers.at(1));
}

} // namespace

class AboutWindowTest : public platewise::testing::WindowTest<AboutWindow> {
    Q_OBJECT

private slots:
    void window();
    void window_icon_data();
    void window_icon();
    void labels_data();
    void labels();
    void no_two_labels_overlap();
    void resizing_moves_nothing();
    void web_address();
    void clicks_data();
    void clicks();
    void pointer_is_the_globe_over_the_link_only_data();
    void pointer_is_the_globe_over_the_link_only();
    void reopened_at_its_initial_place_and_size();

private:
    // Returns the first QLabel with that object name anywhere below the window, or nullptr when
    // there is none; the name is read as Latin-1.
    QLabel* label(const char* name) const {
        return window_->findChild<QLabel*>(QString::fromLatin1(name));
    }
};

void AboutWindowTest::window() {
    QCOMPARE(window_->objectName(), QStringLiteral("Form2"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("About"));
    // The expected frame is given in twips and divided by 15 twips per pixel: 5625/15 = 375,
    // 3630/15 = 242, 4680/15 = 312 and 3090/15 = 206, the same rectangle that
    // reopened_at_its_initial_place_and_size spells out in pixels.
    QCOMPARE(window_->geometry(), QRect(5625 / 15, 3630 / 15, 4680 / 15, 3090 / 15));

    // A sizable window with a close button only; an ordinary window, so it has a
    // taskbar button of its own.
    const Qt::WindowFlags flags = window_->windowFlags();
    QCOMPARE(window_->windowType(), Qt::Window);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // With CustomizeWindowHint set, only the hints asked for appear, so the missing minimize and
    // maximize hints mean those buttons are absent.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Differing minimum and maximum sizes keep the window sizable; equal ones would fix its size.
    QVERIFY(window_->minimumSize() != window_->maximumSize());
    // No parent widget makes it a top-level window of its own rather than one owned by the main
    // window.
    QVERIFY(!window_->parentWidget());
}

void AboutWindowTest::window_icon_data() {
    // Uses the same icon size rows as the other windows' tests, so each size is checked as its own
    // row.
    platewise::testing::window_icon_sizes_data();
}

void AboutWindowTest::window_icon() {
    platewise::testing::check_window_icon(window_->windowIcon(),
                                          QStringLiteral(":/icons/about.ico"),
                                          QStringLiteral(":/icons/about-%1.png"));
}

void AboutWindowTest::labels_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // Each row's tag is the label's object name, which labels() looks up; from_twips takes left,
    // top, width and height in twips.
    QTest::newRow("Label1") << from_twips(405, 405, 3975, 240) << "Platewise (For 1990-1996 Cars)";
    QTest::newRow("Label6") << from_twips(1890, 810, 825, 195) << version_label();
    QTest::newRow("Label2") << from_twips(1800, 1170, 1050, 195) << "By Platewise";
    QTest::newRow("Label3") << from_twips(1980, 1530, 690, 240) << "\u00a9 2008";
    QTest::newRow("Label4") << from_twips(1305, 2025, 2175, 240) << platewise::testing::website();
    QTest::newRow("Label5") << from_twips(1665, 2520, 1365, 240) << "Click my website :)";
}

void AboutWindowTest::labels() {
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    // Looking up by the row tag and demanding exactly one match catches both a missing label and
    // two labels that share a name.
    const QList<QLabel*> found = window_->findChildren<QLabel*>(QTest::currentDataTag());
    QCOMPARE(found.size(), 1);
    const QLabel* shown = found.front();

    // MS Sans Serif 8.25 pt regular, in the program's stand-in; the link looks like the rest.
    // The labels stand on the client area in the window's scroll area.
    const auto* area = window_->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(area);
    check_window_label(shown, area->widget(), geometry, text, false, 11);
}

void AboutWindowTest::no_two_labels_overlap() {
    const QList<QLabel*> labels = window_->findChildren<QLabel*>();
    // Six labels, one for each row of labels_data; every ordered pair is tested, so each pair is
    // checked twice and a label is skipped only against itself.
    QCOMPARE(labels.size(), 6);
    for (const QLabel* a : labels)
        for (const QLabel* b : labels)
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                     qPrintable(a->objectName() + " and " + b->objectName()));
}

void AboutWindowTest::resizing_moves_nothing() {
    QList<QRect> before;
    for (const QLabel* shown : window_->findChildren<QLabel*>())
        before << shown->geometry();
    // Grows the window by 200 by 150 pixels; processEvents lets the resize reach the widgets
    // before their geometries are read again.
    window_->resize(window_->size() + QSize(200, 150));
    QCoreApplication::processEvents();
    // The starting size is 312 by 206, the frame checked in window(), so the new size is 512 by
    // 356.
    QCOMPARE(window_->size(), QSize(312 + 200, 206 + 150));
    QList<QRect> after;
    for (const QLabel* shown : window_->findChildren<QLabel*>())
        after << shown->geometry();
    // findChildren returns the labels in the same order both times, so the two lists compare label
    // by label.
    QCOMPARE(after, before);
}

void AboutWindowTest::web_address() {
    // The build's address: an https address that the link opens, whatever the label
    // shows at the moment of the click.
    const QString address = platewise::testing::website();
    QVERIFY(address.startsWith(QLatin1String("https://")));
    QVERIFY(QUrl(address, QUrl::StrictMode).isValid());
    // Label4 must be the program's LinkLabel, not a plain QLabel.
    auto* link = qobject_cast<platewise::LinkLabel*>(label("Label4"));
    QVERIFY(link);
    QCOMPARE(link->text(), address);

    // The addresses the program asks to open while desktop exists are read back from
    // desktop.opened.
    DesktopStandIn desktop;
    // Changing the shown text before the click proves that the address opened does not come from
    // the label's text.
    link->setText(QStringLiteral("https://elsewhere.example.com/"));
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                      link->geometry().topLeft() + QPoint(2, 2));
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl(address)});
}

void AboutWindowTest::clicks_data() {
    // Where the clicks go, in the window's coordinates; Label4's box is
    // x 87..231, y 135..150.
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("requests");
    // The box's edges are inclusive: 1305/15 = 87 plus a width of 2175/15 = 145 gives x 87..231,
    // and 2025/15 = 135 plus a height of 240/15 = 16 gives y 135..150, so each row one pixel
    // outside an edge expects no request.
    QTest::newRow("on the text") << QPoint(100, 140) << int(Qt::LeftButton) << 1 << 1;
    QTest::newRow("top-left corner") << QPoint(87, 135) << int(Qt::LeftButton) << 1 << 1;
    QTest::newRow("blank part right of the text")
        << QPoint(230, 150) << int(Qt::LeftButton) << 1 << 1;
    // Three quick clicks give three requests, so clicks that could merge into a double click still
    // each open the address.
    QTest::newRow("three clicks") << QPoint(150, 142) << int(Qt::LeftButton) << 3 << 3;
    // The right button opens nothing, even on the text.
    QTest::newRow("right button") << QPoint(150, 142) << int(Qt::RightButton) << 1 << 0;
    QTest::newRow("just left of the box") << QPoint(86, 140) << int(Qt::LeftButton) << 1 << 0;
    QTest::newRow("just right of the box") << QPoint(232, 140) << int(Qt::LeftButton) << 1 << 0;
    QTest::newRow("just below the box") << QPoint(150, 151) << int(Qt::LeftButton) << 1 << 0;
    QTest::newRow("on Label5, which asks for the click")
        << QPoint(120, 170) << int(Qt::LeftButton) << 1 << 0;
    // A double click on another label opens nothing either.
    QTest::newRow("on Label1") << QPoint(40, 30) << int(Qt::LeftButton) << 2 << 0;
}

void AboutWindowTest::clicks() {
    QFETCH(QPoint, where);
    QFETCH(int, button);
    QFETCH(int, clicks);
    QFETCH(int, requests);
    DesktopStandIn desktop;
    // Clicks go to the window handle at window coordinates, so whichever widget lies under the
    // point receives them.
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(window_->windowHandle(), Qt::MouseButton(button), {}, where);
    QCOMPARE(desktop.opened.size(), requests);
    // Every request made, however many, must be for the build's address.
    for (const QUrl& address : desktop.opened)
        QCOMPARE(address, QUrl(platewise::testing::website()));
    // The window stays open and unchanged.
    QVERIFY(window_->isVisible());
    QCOMPARE(label("Label4")->text(), platewise::testing::website());
}

void AboutWindowTest::pointer_is_the_globe_over_the_link_only_data() {
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<bool>("globe");
    QTest::newRow("on the text") << QPoint(100, 140) << true;
    QTest::newRow("top-left corner of the box") << QPoint(87, 135) << true;
    QTest::newRow("bottom-right corner of the box") << QPoint(231, 150) << true;
    QTest::newRow("just left of the box") << QPoint(86, 140) << false;
    QTest::newRow("just above the box") << QPoint(150, 134) << false;
    QTest::newRow("on Label5") << QPoint(120, 170) << false;
    QTest::newRow("on Label1") << QPoint(40, 30) << false;
    QTest::newRow("bare window") << QPoint(5, 200) << false;
}

void AboutWindowTest::pointer_is_the_globe_over_the_link_only() {
    QFETCH(QPoint, where);
    QFETCH(bool, globe);
    QWindow* handle = window_->windowHandle();
    // Come from the other kind of place first, so that the pointer has to change.
    QTest::mouseMove(handle, globe ? QPoint(5, 200) : QPoint(150, 142));
    QTest::mouseMove(handle, where);
    QCoreApplication::processEvents();

    // Read from the window handle, so the pointer the window actually shows is what gets checked.
    const QCursor pointer = handle->cursor();
    if (!globe) {
        QCOMPARE(pointer.shape(), Qt::ArrowCursor);
        // Rows without the globe end here, after checking for the plain arrow.
        return;
    }
    QCOMPARE(pointer.shape(), Qt::BitmapCursor);
    QCOMPARE(pointer.pixmap().size(), QSize(32, 32));
    // A 32 by 32 image whose hot spot is its centre, (16, 16).
    QCOMPARE(pointer.hotSpot(), QPoint(16, 16));
    const QIcon icon(QStringLiteral(":/icons/globe.ico"));
    // Both images are converted to ARGB32 so that the comparison goes pixel by pixel and is not
    // thrown off by differing image formats.
    QCOMPARE(pointer.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32));
}

void AboutWindowTest::reopened_at_its_initial_place_and_size() {
    // Destroys the fixture's own About window so that only windows opened through the main
    // window's menu remain.
    window_.reset();
    platewise::MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The main window's About menu entry, triggered twice below.
    QAction* about = main.findChild<QAction*>(QStringLiteral("About"));

    about->trigger();
    auto* first = platewise::testing::open_window<AboutWindow>(QStringLiteral("Form2"));
    QVERIFY(first);
    const QRect initial = first->geometry();
    // Moves the window by (40, 30), grows it by (100, 50) and changes the link's text, so the
    // second opening shows whether any of these changes is kept.
    first->setGeometry(initial.translated(40, 30).adjusted(0, 0, 100, 50));
    first->findChild<QLabel*>(QStringLiteral("Label4"))->setText(QStringLiteral("changed"));
    first->close();

    about->trigger();
    auto* second = platewise::testing::open_window<AboutWindow>(QStringLiteral("Form2"));
    QVERIFY(second);
    QCOMPARE(second->geometry(), initial);
    // The rectangle from window() in pixels, so a reopened window takes neither the moved place
    // nor the larger size, whether it is made anew or reused.
    QCOMPARE(second->geometry(), QRect(375, 242, 312, 206));
    QCOMPARE(second->findChild<QLabel*>(QStringLiteral("Label4"))->text(),
             platewise::testing::website());
}

int main(int argc, char** argv) {
    // The program's application object is made before the test object and stays alive through the
    // whole qExec run.
    platewise::Application app(argc, argv);
    AboutWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "about_window_test.moc"
