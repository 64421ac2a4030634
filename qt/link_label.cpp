/*
 * A label that acts as a link. Enter, Return, Space or a left click inside it emits pressed. When
 * asked, it draws the style's focus frame around its text while it has the focus. The pointer
 * shown over it can be built from an icon file with `pointer_from_icon`.
 */
#include "qt/link_label.hpp"

#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace platewise {

LinkLabel::LinkLabel(const QCursor& pointer, bool focus_mark, QWidget* parent)
    : QLabel(parent), focus_mark_(focus_mark) {
    setCursor(pointer);
}

void LinkLabel::press() {
    emit pressed();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // An auto-repeated key is still accepted but presses nothing, so holding the key down
        // presses once.
        if (!event->isAutoRepeat())
            press();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        mouse_down_ = true;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release of the left button, both inside the label.
    const bool click = event->button() == Qt::LeftButton && mouse_down_ &&
                       rect().contains(event->position().toPoint());
    // Cleared on each left release, so the next click needs a fresh press on the label.
    if (event->button() == Qt::LeftButton)
        mouse_down_ = false;
    if (click)
        press();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!focus_mark_ || !hasFocus())
        return;
    // The mark surrounds the text, which stands at the label's top left.
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    // Marks the focus as coming from the keyboard, which some styles require before they draw the
    // frame.
    mark.state |= QStyle::State_KeyboardFocusChange;
    mark.backgroundColor = palette().color(backgroundRole());
    const int text_width = fontMetrics().horizontalAdvance(text());
    // Two pixels wider than the text, at full height, clipped to the label. For example, 40-pixel
    // text in a 100-by-30 label gives a 42-by-30 rectangle at the top left.
    mark.rect = QRect(0, 0, text_width + 2, height()).intersected(rect());
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}

QCursor pointer_from_icon(const QString& icon_file) {
    constexpr int side = 32;
    const QPixmap image = QIcon(icon_file).pixmap(QSize(side, side));
    // The hot spot is the image's centre, (16, 16) of the 32-pixel square.
    return QCursor(image, side / 2, side / 2);
}

} // namespace platewise
