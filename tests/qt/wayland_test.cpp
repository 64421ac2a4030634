// Title bars on Wayland under a compositor that leaves them to the program (a headless weston,
// tools/run-under-weston.sh). Qt's own title bar offers minimize and maximize on every window,
// so the windows without those boxes get the program's title bar instead: their title and a
// close box only. A request for a state such a window's frame lacks, from wherever it comes,
// is refused: a maximized fixed-size window breaks the display protocol, and the compositor
// then cuts the program off at once (the test process ends with it).

#include "qt/application.hpp"
#include "qt/main_window.hpp"
#include "window_test.hpp"

#include <QAction>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QWindow>

using platewise::MainWindow;
using platewise::testing::open_window;
using platewise::testing::open_windows;

namespace {

// What a click on a title-bar button asks of the window.
void click_title_bar_button(QWidget* window, Qt::WindowState button) {
    QWindow* handle = window->windowHandle();
    if (button == Qt::WindowMinimized)
        handle->setWindowState(Qt::WindowMinimized);
    else
        handle->setWindowStates(handle->windowStates() ^ button);
}

// Where weston shows the window with the title, from its scene graph (weston-debug, with
// weston started with --debug); null where that cannot be read.
QRect weston_place(const QString& title) {
    QProcess debug;
    debug.start(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")});
    if (!debug.waitForFinished(5000))
        return {};
    const QString graph = QString::fromUtf8(debug.readAllStandardOutput());
    // "top-level window 'About' of ...", then "position: (375, 225) -> (693, 464)".
    const QRegularExpression view(
        QStringLiteral(R"re(top-level window '%1'[^\n]*\n\s*position: \((-?\d+), (-?\d+)\) -> )re"
                       R"re(\((-?\d+), (-?\d+)\))re")
            .arg(QRegularExpression::escape(title)));
    const QRegularExpressionMatch match = view.match(graph);
    if (!match.hasMatch())
        return {};
    const auto at = [&match](int i) {
        return match.captured(i).toInt();
    };
    return QRect(QPoint(at(1), at(2)), QPoint(at(3) - 1, at(4) - 1));
}

} // namespace

class WaylandTest : public platewise::testing::WindowTest<MainWindow> {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("needs a Wayland compositor (QT_QPA_PLATFORM=wayland)");
    }

    void fixed_windows_have_a_title_and_a_close_box_only_data();
    void fixed_windows_have_a_title_and_a_close_box_only();
    void buttons_the_frame_lacks_are_refused_data();
    void buttons_the_frame_lacks_are_refused();
    void main_window_maximizes_and_restores();
};

void WaylandTest::fixed_windows_have_a_title_and_a_close_box_only_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("client"); // the laid-out client area
    QTest::newRow("About") << "About"
                           << "Form2" << QSize(4680 / 15, 3090 / 15);
    QTest::newRow("data plate") << "DataPlateLocation"
                                << "Form3" << QSize(14415 / 15, 7230 / 15);
}

void WaylandTest::fixed_windows_have_a_title_and_a_close_box_only() {
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(QSize, client);
    window_->findChild<QAction*>(entry)->trigger();
    QWidget* shown = open_window(window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    // Qt draws no title bar around it (it does around the main window, which has all boxes).
    QCOMPARE(shown->windowHandle()->frameMargins(), QMargins());
    QVERIFY(window_->windowHandle()->frameMargins().top() > 0);
    // The program's title bar across the top, the controls below it.
    auto* bar = shown->findChild<QWidget*>(QStringLiteral("TitleBar"));
    QVERIFY(bar);
    QCOMPARE(bar->geometry(), QRect(0, 0, shown->width(), bar->height()));
    QVERIFY(bar->height() > 0);
    QCOMPARE(shown->size(), client + QSize(0, bar->height()));

    // Its close box closes the window, and only it; the main window stays.
    QStyleOptionTitleBar option;
    option.initFrom(bar);
    option.titleBarFlags =
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    const QRect close_box = bar->style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                         QStyle::SC_TitleBarCloseButton, bar);
    QVERIFY(!close_box.isEmpty());
    QVERIFY(close_box.right() > bar->width() / 2);
    // Where weston shows it: its own size, no frame around it; a press on the bar leaves it.
    const bool weston_debug =
        !QStandardPaths::findExecutable(QStringLiteral("weston-debug")).isEmpty();
    QRect place;
    if (weston_debug) {
        QTRY_VERIFY(!(place = weston_place(shown->windowTitle())).isNull());
        QCOMPARE(place.size(), shown->size());
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 2));
    QTest::qWait(100);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->size(), client + QSize(0, bar->height()));
    if (weston_debug)
        QCOMPARE(weston_place(shown->windowTitle()), place);
    QTest::mouseClick(bar, Qt::LeftButton, {}, close_box.center());
    QTRY_VERIFY(open_windows(window).isEmpty());
    QVERIFY(window_->isVisible());
}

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
