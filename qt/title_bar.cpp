/*
 * Draws a window's own title bar as a child widget along its top edge, painted by the style's
 * title-bar control with the window's title, icon, system menu mark and a close box. option()
 * gathers the state for each paint, and on_close_box() is the hit test shared by painting, press
 * and release. A left press on the close box only marks it, and the release closes the window; a
 * left press elsewhere hands the drag to the compositor. needs_own_title_bar() decides which
 * windows get one.
 */
#include "qt/title_bar.hpp"

#include "qt/compositor_title_bars.hpp"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWindow>

namespace platewise {

TitleBar::TitleBar(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("TitleBar"));
    setAttribute(Qt::WA_Hover);
    setGeometry(0, 0, window->width(), height_in(window));
    // The bar is placed by hand, not by a layout, so it follows the window's resizes through this
    // filter.
    window->installEventFilter(this);
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event) {
    // Only the width follows the window; the height stays the style's title-bar height.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        resize(parentWidget()->width(), height());
    return QWidget::eventFilter(watched, event);
}

int TitleBar::height_in(const QWidget* window) {
    QStyleOptionTitleBar option;
    option.initFrom(window);
    // Only the flags matter here: the window gives the style its font and palette, and no bar need
    // exist yet.
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    return window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window);
}

QSize TitleBar::sizeHint() const {
    return {parentWidget()->width(), height_in(parentWidget())};
}

QStyleOptionTitleBar TitleBar::option() const {
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.text = window()->windowTitle();
    option.icon = window()->windowIcon();
    option.titleBarFlags =
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    option.titleBarState = window()->isActiveWindow() ? Qt::WindowActive : Qt::WindowNoState;
    // Both fields carry activity, so the style draws active colours whichever one it reads.
    if (window()->isActiveWindow())
        option.state |= QStyle::State_Active;
    option.subControls =
        QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarCloseButton | QStyle::SC_TitleBarSysMenu;
    option.activeSubControls = QStyle::SC_None;
    // A held close box stays sunken even after the pointer leaves it; hover lighting shows only
    // when nothing is held.
    if (close_pressed_) {
        option.activeSubControls = QStyle::SC_TitleBarCloseButton;
        option.state |= QStyle::State_Sunken;
    } else if (underMouse() && on_close_box(mapFromGlobal(QCursor::pos()))) {
        option.activeSubControls = QStyle::SC_TitleBarCloseButton;
        option.state |= QStyle::State_MouseOver;
    }
    return option;
}

bool TitleBar::on_close_box(const QPoint& point) const {
    // A bare option without state or title, so the hit area does not change with hover or
    // activity.
    QStyleOptionTitleBar plain;
    plain.initFrom(this);
    plain.titleBarFlags =
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    plain.subControls = QStyle::SC_TitleBarCloseButton;
    return style()
        ->subControlRect(QStyle::CC_TitleBar, &plain, QStyle::SC_TitleBarCloseButton, this)
        .contains(point);
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QStyleOptionTitleBar drawn = option();
    style()->drawComplexControl(QStyle::CC_TitleBar, &drawn, &painter, this);
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Closing waits for the release, so a press that slides off the box closes nothing.
    if (on_close_box(event->position().toPoint())) {
        close_pressed_ = true;
        update();
        return;
    }
    // The compositor moves the window while the button is held.
    if (QWindow* handle = window()->windowHandle())
        handle->startSystemMove();
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event) {
    if (!close_pressed_)
        return QWidget::mouseReleaseEvent(event);
    close_pressed_ = false;
    update();
    // Pressing on the box, moving off and releasing redraws it raised and leaves the window open.
    if (event->button() == Qt::LeftButton && on_close_box(event->position().toPoint()))
        window()->close();
}

bool TitleBar::event(QEvent* event) {
    switch (event->type()) {
    // Hover events arrive because of WA_Hover; a repaint refreshes the close box's lighting and
    // the active colours.
    case QEvent::HoverMove:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        update();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool needs_own_title_bar(const WindowFrame& frame) {
    // A frame with a minimize or maximize box never gets one, nor does any window off Wayland.
    return !frame.minimize_box && !frame.maximize_box &&
           QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           !qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION") &&
           !compositor_draws_title_bars();
}

} // namespace platewise
