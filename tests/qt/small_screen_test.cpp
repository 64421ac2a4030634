// Each window on a screen too small for its laid-out place: it opens moved the least that
// brings it, frame included, inside the screen's usable area, and cut to that area where it
// is larger. Run on small offscreen screens at several scale factors (see CMakeLists.txt).

#include "qt/application.hpp"
#include "qt/main_window.hpp"
#include "window_test.hpp"

#include <QAction>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using platewise::MainWindow;

class SmallScreenTest : public platewise::testing::WindowTest<MainWindow> {
    Q_OBJECT

private slots:
    void window_lies_inside_the_usable_area_data();
    void window_lies_inside_the_usable_area();
    void both_buttons_of_the_main_window_are_on_the_screen();
};

void SmallScreenTest::window_lies_inside_the_usable_area_data() {
    QTest::addColumn<QString>("entry"); // empty: the main window itself
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("design_client"); // the client area's laid-out place
    QTest::newRow("main window") << QString() << "Form1"
                                 << QRect(1260 / 15, 2610 / 15, 13020 / 15, 5685 / 15);
    QTest::newRow("About") << "About"
                           << "Form2" << QRect(5625 / 15, 3630 / 15, 4680 / 15, 3090 / 15);
    QTest::newRow("data plate") << "DataPlateLocation"
                                << "Form3" << QRect(420 / 15, 1665 / 15, 14415 / 15, 7230 / 15);
}

void SmallScreenTest::window_lies_inside_the_usable_area() {
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(QRect, design_client);
    if (!entry.isEmpty())
        window_->findChild<QAction*>(entry)->trigger();
    QWidget* shown = platewise::testing::open_window(window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    const QRect area = shown->screen()->availableGeometry();
    QTRY_VERIFY2(area.contains(shown->frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 outside the area %5x%6")
                                .arg(shown->frameGeometry().x())
                                .arg(shown->frameGeometry().y())
                                .arg(shown->frameGeometry().width())
                                .arg(shown->frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));

    // At its laid-out place where the whole window fits there; otherwise moved no further
    // than needed, so it touches an edge of the area.
    auto* main = qobject_cast<QMainWindow*>(shown);
    const QWidget* client = main ? main->centralWidget() : shown;
    const QRect frame = shown->frameGeometry();
    const QRect design_frame(frame.topLeft() + design_client.topLeft() -
                                 client->mapToGlobal(QPoint(0, 0)),
                             frame.size() + design_client.size() - client->size());
    if (area.contains(design_frame)) {
        // Under a window manager the size can settle a moment after the window shows.
        QTRY_COMPARE(client->size(), design_client.size());
        QCOMPARE(client->mapToGlobal(QPoint(0, 0)), design_client.topLeft());
    } else {
        // Under a window manager the frame can settle a moment after the window shows.
        const auto touches_an_edge = [&] {
            const QRect now = shown->frameGeometry();
            return now.left() == area.left() || now.right() == area.right() ||
                   now.top() == area.top() || now.bottom() == area.bottom();
        };
        QTRY_VERIFY(touches_an_edge());
    }
}

void SmallScreenTest::both_buttons_of_the_main_window_are_on_the_screen() {
    const QRect area = window_->screen()->availableGeometry();
    for (const char* name : {"Command2", "Command1"}) {
        auto* button = window_->findChild<QPushButton*>(QString::fromLatin1(name));
        const QRect on_screen(button->mapToGlobal(QPoint(0, 0)), button->size());
        QTRY_VERIFY2(area.contains(on_screen), name);
        // Within the client area that the window shows.
        const QRect client(window_->centralWidget()->mapToGlobal(QPoint(0, 0)),
                           window_->centralWidget()->size());
        QVERIFY2(client.contains(on_screen), name);
    }
}

int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    SmallScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "small_screen_test.moc"
