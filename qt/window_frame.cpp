#include "qt/window_frame.hpp"

#include "qt/taskbar.hpp"
#include "qt/title_bar.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace platewise {

namespace {

bool on_wayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

Qt::WindowStates refused_states(const WindowFrame& frame) {
    Qt::WindowStates refused;
    if (!frame.maximize_box)
        refused |= Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!frame.minimize_box && on_wayland())
        refused |= Qt::WindowMinimized;
    return refused;
}

} // namespace

Qt::WindowFlags window_flags(const WindowFrame& frame) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (frame.minimize_box)
        flags |= Qt::WindowMinimizeButtonHint;
    if (frame.maximize_box)
        flags |= Qt::WindowMaximizeButtonHint;
    if (!frame.resizable)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

void give_window_frame(QWidget* window, const WindowFrame& frame, const QSize& client_size) {
    // The program draws the title bar itself (TitleBar) where the desktop's would offer more
    // buttons than the frame has. (Qt drops the frameless hint beside any title-bar hint.)
    window->setWindowFlags(needs_own_title_bar(frame) ? Qt::Window | Qt::FramelessWindowHint
                                                      : window_flags(frame));
    // Equal minimum and maximum sizes also tell the desktop (X11 size hints, Wayland's
    // xdg_toplevel) that the window can be neither resized nor maximized.
    if (!frame.resizable)
        window->setFixedSize(client_size);
    if (!frame.taskbar_button)
        keep_off_taskbar(window);
    if (const Qt::WindowStates refused = refused_states(frame); refused != Qt::WindowNoState)
        new RefusedWindowStates(window, refused);
}

RefusedWindowStates::RefusedWindowStates(QWidget* window, Qt::WindowStates refused)
    : QObject(window), window_(window), refused_(refused) {
    window_->installEventFilter(this);
    if (window_->windowHandle())
        watch_window_handle();
}

bool RefusedWindowStates::eventFilter(QObject* watched, QEvent* event) {
    // The window's QWindow exists from its first show on.
    if (watched == window_ && event->type() == QEvent::Show && !watching_)
        watch_window_handle();
    return QObject::eventFilter(watched, event);
}

void RefusedWindowStates::watch_window_handle() {
    watching_ = true;
    // The state a title-bar button asks for reaches the QWindow at once, before the
    // desktop has answered the request.
    connect(window_->windowHandle(), &QWindow::windowStateChanged, this,
            &RefusedWindowStates::take_back);
}

void RefusedWindowStates::take_back(Qt::WindowState state) {
    if (!(refused_ & state) || restoring_)
        return;
    restoring_ = true;
    // Not from within the request: the title bar that asked is still at work.
    QMetaObject::invokeMethod(this, &RefusedWindowStates::restore, Qt::QueuedConnection);
}

void RefusedWindowStates::restore() {
    QWindow* handle = window_->windowHandle();
    handle->setWindowStates(handle->windowStates() & ~refused_);
    if (on_wayland() && window_->isVisible()) {
        // The compositor has been asked already and will answer with the refused state,
        // which a Wayland client may not decline. A new surface of the same window was
        // never asked: the old one goes before the answer can arrive.
        window_->hide();
        window_->show();
    }
    restoring_ = false;
}

} // namespace platewise
