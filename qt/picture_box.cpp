#include "qt/picture_box.hpp"

#include <QPainter>

namespace platewise {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    // WinPanel is the classic sunken 3D border: two lines, 2 pixels in all.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

void PictureBox::set_picture(const QPixmap& picture) {
    picture_ = picture;
    const int border = frameWidth();
    resize(picture_.deviceIndependentSize().toSize() + QSize(2 * border, 2 * border));
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.drawPixmap(contentsRect().topLeft(), picture_);
}

} // namespace platewise
