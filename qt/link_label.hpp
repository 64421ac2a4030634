#pragma once

// A label that is pressed like a button: by a click, or by Enter or Space while it has the
// keyboard focus. What a press does is its window's business (the About window's web
// address opens in the user's browser).
//
// It looks like any other label (no underline, no link colour); only the mouse pointer
// over it is the given one. Tab reaches it; while it has the keyboard focus, a focus mark
// around its text shows where the focus is, if it has one, however the focus came there
// (the window's opening from the keyboard, from the menu or by the program, a click or
// Tab): a keyboard user who opens its window sees at once where Enter will go. Each click
// or key press is one press.

#include <QCursor>
#include <QLabel>

namespace platewise {

class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QCursor& pointer, bool focus_mark, QWidget* parent = nullptr);

    // Presses the label, as a click does.
    void press();

signals:
    void pressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const bool focus_mark_;
    bool mouse_down_ = false;
};

// The mouse pointer made from the 32 x 32 image of an icon, with the hot spot in its
// middle as the system puts it for an icon used as a pointer.
QCursor pointer_from_icon(const QString& icon_file);

} // namespace platewise
