// Title-bar requests on Wayland, where Qt draws the title bar itself and offers minimize
// and maximize on every window. A window whose frame has no such box must refuse the
// request: a maximized fixed-size window breaks the display protocol, and the compositor
// then cuts the program off at once (the test process ends with it). Runs under a headless
// weston (tools/run-under-weston.sh).

#include "qt/application.hpp"
#include "qt/main_window.hpp"
#include "window_test.hpp"

#include <QAction>
#include <QTest>
#include <QWindow>

using platewise::MainWindow;
using platewise::testing::open_window;

namespace {

// What a click on a title-bar button asks of the window.
void click_title_bar_button(QWidget* window, Qt::WindowState button) {
    QWindow* handle = window->windowHandle();
    if (button == Qt::WindowMinimized)
        handle->setWindowState(Qt::WindowMinimized);
    else
        handle->setWindowStates(handle->windowStates() ^ button);
}

} // namespace

class WaylandTest : public platewise::testing::WindowTest<MainWindow> {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("needs a Wayland compositor (QT_QPA_PLATFORM=wayland)");
    }

    void buttons_the_frame_lacks_are_refused_data();
    void buttons_the_frame_lacks_are_refused();
    void main_window_maximizes_and_restores();
};

void WaylandTest::buttons_the_frame_lacks_are_refused_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("button");
    QTest::newRow("maximize the data plate window") << "DataPlateLocation"
                                                    << "Form3" << int(Qt::WindowMaximized);
    QTest::newRow("minimize the data plate window") << "DataPlateLocation"
                                                    << "Form3" << int(Qt::WindowMinimized);
    QTest::newRow("full screen for the data plate window") << "VINMode"
                                                           << "Form3" << int(Qt::WindowFullScreen);
    QTest::newRow("maximize the About window") << "About"
                                               << "Form2" << int(Qt::WindowMaximized);
    QTest::newRow("minimize the About window") << "About"
                                               << "Form2" << int(Qt::WindowMinimized);
}

void WaylandTest::buttons_the_frame_lacks_are_refused() {
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(int, button);
    window_->findChild<QAction*>(entry)->trigger();
    QWidget* shown = open_window(window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QSize size = shown->size();

    click_title_bar_button(shown, Qt::WindowState(button));
    QTest::qWait(300);
    // Then a click on the main window: both windows draw themselves anew.
    window_->activateWindow();
    window_->update();
    shown->update();
    QTest::qWait(300);

    shown = open_window(window);
    QVERIFY(shown);
    QCOMPARE(shown->windowHandle()->windowStates() & ~Qt::WindowActive, Qt::WindowNoState);
    QCOMPARE(shown->size(), size);
    QVERIFY(window_->isVisible());
}

void WaylandTest::main_window_maximizes_and_restores() {
    // The main window's frame has a maximize box: the request is granted.
    click_title_bar_button(window_.get(), Qt::WindowMaximized);
    QTRY_VERIFY(window_->windowHandle()->windowStates() & Qt::WindowMaximized);
    QTRY_VERIFY(window_->width() > 13020 / 15);
    click_title_bar_button(window_.get(), Qt::WindowMaximized);
    QTRY_COMPARE(window_->windowHandle()->windowStates() & Qt::WindowMaximized, Qt::WindowNoState);
    QVERIFY(window_->isVisible());
}

int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    WaylandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "wayland_test.moc"
