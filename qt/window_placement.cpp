/*
 * Opens a window at its laid-out client rectangle, fitted to a screen's usable area by fit_inside
 * after the frame margins are added. open_at_design_place makes a DesignPlace owned by the window
 * and places it at once; its event filter places it again on each show the program asks for and
 * once more at the first expose after that, when the frame margins are known.
 */
#include "qt/window_placement.hpp"

#include "screens/window_placement.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

namespace platewise {

namespace {

ScreenRect screen_rect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QRect qt_rect(const ScreenRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

} // namespace

void open_at_design_place(QWidget* window, const QRect& geometry) {
    (new DesignPlace(window, geometry))->place();
}

DesignPlace::DesignPlace(QWidget* window, const QRect& geometry)
    : QObject(window), window_(window), geometry_(geometry) {
    window_->installEventFilter(this);
}

void DesignPlace::place() {
    // The screen under the laid-out top-left corner; when that point is on no screen, the window's
    // current screen is used instead.
    QScreen* screen = QGuiApplication::screenAt(geometry_.topLeft());
    if (!screen)
        screen = window_->screen();
    const QWindow* handle = window_->windowHandle();
    // Before the window has a native handle the margins are zero, so the first placement fits only
    // the client area.
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    const QRect placed = qt_rect(fit_inside(screen_rect(geometry_.marginsAdded(frame)),
                                            screen_rect(screen->availableGeometry())))
                             .marginsRemoved(frame);
    // Equal minimum and maximum sizes mark a fixed-size window; its fixed size is changed to the
    // placed size so that setGeometry is not held to the old one.
    if (window_->minimumSize() == window_->maximumSize())
        window_->setFixedSize(placed.size());
    window_->setGeometry(placed);
}

bool DesignPlace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous()) {
        // Shown anew: the frame exists now, and its size may be known.
        place();
        // The flag keeps the filter from being installed twice when the window is shown again
        // before its first expose.
        if (QWindow* handle = window_->windowHandle(); handle && !waiting_for_first_expose_) {
            handle->installEventFilter(this);
            waiting_for_first_expose_ = true;
        }
    } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose &&
               waiting_for_first_expose_) {
        // On the screen at last: a window manager has put its frame around the window.
        waiting_for_first_expose_ = false;
        // Later exposes, such as repaints, must not move the window again.
        watched->removeEventFilter(this);
        place();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platewise
