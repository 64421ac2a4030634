#pragma once

// A picture box: a picture at its natural size, unscaled, inside a 2-pixel sunken
// three-dimensional border. The box sizes itself to the picture plus the border. It does
// nothing on a key or a click and draws no focus mark; where its window lets it take the
// focus, a screen reader announces it by the name and description it is given.

#include <QFrame>
#include <QPixmap>

namespace platewise {

class PictureBox : public QFrame {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    void set_picture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace platewise
