#include "qt/link_label.hpp"

#include <QDesktopServices>
#include <QIcon>
#include <QMouseEvent>

namespace platewise {

LinkLabel::LinkLabel(const QUrl& address, const QCursor& pointer, QWidget* parent)
    : QLabel(parent), address_(address) {
    setCursor(pointer);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release of the left button, both inside the label.
    const bool click = event->button() == Qt::LeftButton && pressed_ &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    if (click)
        (void)QDesktopServices::openUrl(address_);
    QLabel::mouseReleaseEvent(event);
}

QCursor pointer_from_icon(const QString& icon_file) {
    constexpr int side = 32;
    const QPixmap image = QIcon(icon_file).pixmap(QSize(side, side));
    return QCursor(image, side / 2, side / 2);
}

} // namespace platewise
