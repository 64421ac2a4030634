#pragma once

// A label that is pressed like a button: by a click, or by Enter or Space while it has the
// keyboard focus. What a press does is its window's business (the About window's web
// address opens in the user's browser).
//
// It looks like any other label (no underline, no link colour); only the mouse pointer
// over it is the given one. Tab reaches it; once the keyboard is in use, a focus mark
// around its text shows where the focus is, if it has one (as desktops show focus only to
// keyboard users, a click or the window's opening leaves the label looking as it always
// does). Each click or key press is one press.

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
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const bool focus_mark_;
    bool mouse_down_ = false;
    bool keyboard_in_use_ = false;
};

// The mouse pointer made from the 32 x 32 image of an icon, with the hot spot in its
// middle as the system puts it for an icon used as a pointer.
QCursor pointer_from_icon(const QString& icon_file);

} // namespace platewise
