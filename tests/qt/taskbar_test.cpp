// What the windows ask of the desktop on X11 (run under Xvfb): the data plate window asks
// for no taskbar button, the About window and the main window keep theirs; and under a
// window manager, each window is offered exactly the title-bar actions of its frame.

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

// A list of atoms that the window carries as a property.
QList<xcb_atom_t> atoms_of(QWidget* window, const char* property) {
    const auto cookie =
        xcb_get_property(connection(), 0, static_cast<xcb_window_t>(window->winId()),
                         atom_named(property), XCB_ATOM_ATOM, 0, 64);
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

std::unique_ptr<QWidget> make_window(const QString& name) {
    if (name == QLatin1String("Form3"))
        return std::make_unique<platewise::DataPlateWindow>();
    if (name == QLatin1String("Form2"))
        return std::make_unique<platewise::AboutWindow>();
    return std::make_unique<platewise::MainWindow>();
}

// Whether a window manager runs (and so sets _NET_WM_ALLOWED_ACTIONS on the windows).
bool window_manager_runs() {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
    const auto cookie =
        xcb_get_property(connection(), 0, screen->root, atom_named("_NET_SUPPORTING_WM_CHECK"),
                         XCB_ATOM_WINDOW, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection(), cookie, nullptr), &std::free);
    return reply && xcb_get_property_value_length(reply.get()) == 4;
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
    void title_bar_actions_data();
    void title_bar_actions();
    void window_manager_maximize_is_refused_data();
    void window_manager_maximize_is_refused();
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
    const std::unique_ptr<QWidget> shown = make_window(window);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    // After the window has been mapped, with Qt's own states written.
    QCOMPARE(
        atoms_of(shown.get(), "_NET_WM_STATE").contains(atom_named("_NET_WM_STATE_SKIP_TASKBAR")),
        skip);
}

void TaskbarTest::title_bar_actions_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("resize");
    QTest::newRow("main window") << "Form1" << true;
    QTest::newRow("About window") << "Form2" << true;
    QTest::newRow("data plate window") << "Form3" << false;
}

void TaskbarTest::title_bar_actions() {
    // What the window manager offers for the window (its title-bar buttons and menu), as it
    // announces it in _NET_WM_ALLOWED_ACTIONS: a fixed-size window can be neither resized nor
    // maximized. Openbox keeps minimizing, and maximizing a resizable window, in its window
    // menu whatever a window asks for; a maximize request is refused by the window itself
    // (window_manager_maximize_is_refused).
    if (!window_manager_runs())
        QSKIP("needs a window manager (tools/run-under-openbox.sh)");
    QFETCH(QString, window);
    QFETCH(bool, resize);
    const std::unique_ptr<QWidget> shown = make_window(window);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    QList<xcb_atom_t> actions;
    QTRY_VERIFY((actions = atoms_of(shown.get(), "_NET_WM_ALLOWED_ACTIONS")).size() > 0);
    QVERIFY(actions.contains(atom_named("_NET_WM_ACTION_CLOSE")));
    QCOMPARE(actions.contains(atom_named("_NET_WM_ACTION_RESIZE")), resize);
    if (!resize)
        QVERIFY(!actions.contains(atom_named("_NET_WM_ACTION_MAXIMIZE_HORZ")));
}

void TaskbarTest::window_manager_maximize_is_refused_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("main window") << "Form1" << true;
    QTest::newRow("About window") << "Form2" << false;
    QTest::newRow("data plate window") << "Form3" << false;
}

void TaskbarTest::window_manager_maximize_is_refused() {
    // The request the window manager's menu makes, sent as any pager sends it.
    if (!window_manager_runs())
        QSKIP("needs a window manager (tools/run-under-openbox.sh)");
    QFETCH(QString, window);
    QFETCH(bool, maximized);
    const std::unique_ptr<QWidget> shown = make_window(window);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    const QSize size = shown->size();

    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(shown->winId());
    message.type = atom_named("_NET_WM_STATE");
    message.data.data32[0] = 1; // add
    message.data.data32[1] = atom_named("_NET_WM_STATE_MAXIMIZED_VERT");
    message.data.data32[2] = atom_named("_NET_WM_STATE_MAXIMIZED_HORZ");
    message.data.data32[3] = 2; // from a pager, as the user's own request
    xcb_send_event(connection(), 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection());

    if (maximized) {
        QTRY_VERIFY(shown->isMaximized());
    } else {
        QTest::qWait(500);
        QVERIFY(!shown->isMaximized());
        QCOMPARE(shown->size(), size);
    }
}

int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    TaskbarTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "taskbar_test.moc"
