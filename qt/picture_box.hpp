#pragma once

// A picture box: a picture at its natural size, unscaled, inside a 2-pixel sunken
// three-dimensional border. The box sizes itself to the picture plus the border. It
// takes the keyboard focus by Tab and by click, draws no focus mark, and does nothing
// on a key or a click.

#include <QFrame>
#include <QPixmap>

namespace platewise {

class PictureBox : public QFrame {
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void set_picture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace platewise
