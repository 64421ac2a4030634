#include "qt/taskbar.hpp"

#include <QGuiApplication>
#include <QWidget>

#if PLATEWISE_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace platewise {

#if PLATEWISE_HAVE_XCB && QT_CONFIG(xcb)

namespace {

xcb_atom_t atom_named(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply)
        atom = reply->atom;
    std::free(reply);
    return atom;
}

} // namespace

void keep_off_taskbar(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t state = atom_named(connection, "_NET_WM_STATE");
    const xcb_atom_t skip_taskbar = atom_named(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip_taskbar == XCB_ATOM_NONE)
        return;
    // The window is not mapped yet, so the state is a property of our own to set; Qt
    // merges its own states into it when it maps the window.
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1,
                        &skip_taskbar);
    xcb_flush(connection);
}

#else

void keep_off_taskbar(QWidget*) {}

#endif

} // namespace platewise
