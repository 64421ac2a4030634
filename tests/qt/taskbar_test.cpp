// Which windows ask the desktop for a taskbar button, on X11 (run under Xvfb): the data
// plate window asks for none, the About window and the main window keep theirs.

#include "qt/about_window.hpp"
#include "qt/application.hpp"
#include "qt/data_plate_window.hpp"
#include "qt/main_window.hpp"

#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom_named(const char* name) {
    const auto cookie =
        xcb_intern_atom(connection(), 1, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection(), cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{0};
}

// The window's _NET_WM_STATE, as the window manager reads it.
QList<xcb_atom_t> net_wm_state(QWidget* window) {
    const auto cookie =
        xcb_get_property(connection(), 0, static_cast<xcb_window_t>(window->winId()),
                         atom_named("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection(), cookie, nullptr), &std::free);
    QList<xcb_atom_t> atoms;
    if (reply && reply->format == 32) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
            atoms << values[i];
    }
    return atoms;
}

} // namespace

class TaskbarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !connection())
            QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
    }

    void skip_taskbar_data();
    void skip_taskbar();
};

void TaskbarTest::skip_taskbar_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("skip");
    QTest::newRow("data plate window") << "Form3" << true;
    QTest::newRow("About window") << "Form2" << false;
    QTest::newRow("main window") << "Form1" << false;
}

void TaskbarTest::skip_taskbar() {
    QFETCH(QString, window);
    QFETCH(bool, skip);
    std::unique_ptr<QWidget> shown;
    if (window == QLatin1String("Form3"))
        shown = std::make_unique<platewise::DataPlateWindow>();
    else if (window == QLatin1String("Form2"))
        shown = std::make_unique<platewise::AboutWindow>();
    else
        shown = std::make_unique<platewise::MainWindow>();
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    // After the window has been mapped, with Qt's own states written.
    QCOMPARE(net_wm_state(shown.get()).contains(atom_named("_NET_WM_STATE_SKIP_TASKBAR")), skip);
}

int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    TaskbarTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "taskbar_test.moc"
