#pragma once

// The title bar of a window without minimize and maximize boxes where the program draws it
// itself: on Wayland, where Qt's own title bar offers minimize and maximize on every window,
// and a press on either makes the compositor hide the window for good or change its size. This one
// has the window's title and a close box only, drawn by the desktop's style; dragging it moves the
// window, as the compositor's would.

#include "screens/window_style.hpp"

#include <QWidget>

class QStyleOptionTitleBar;

namespace platewise {

class TitleBar : public QWidget {
    Q_OBJECT

public:
    explicit TitleBar(QWidget* window);

    // The bar's height in the window's style.
    static int height_in(const QWidget* window);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    // Keeps the bar as wide as the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStyleOptionTitleBar option() const;
    bool on_close_box(const QPoint& point) const;

    bool close_pressed_ = false;
};

// Whether windows of the frame get a TitleBar: those without minimize and maximize boxes,
// on Wayland where Qt would draw the title bar (the compositor draws none, and the user has
// not turned Qt's off).
bool needs_own_title_bar(const WindowFrame& frame);

} // namespace platewise
