#pragma once

// A label that opens a fixed web address in the user's browser when it is clicked, or
// when Enter or Space is pressed while it has the keyboard focus.
//
// It looks like any other label (no underline, no link colour); only the mouse pointer
// over it is the given one. Tab reaches it; once the keyboard is in use, a focus mark
// around its text shows where the focus is (as desktops show focus only to keyboard
// users, a click or the window's opening leaves the label looking as it always does).
// Each click or key press hands the address to the desktop once, without waiting for the
// browser; a failure to open it is ignored without a message. The address is fixed when
// the label is made: changing the label's text later does not change where it goes.

#include <QCursor>
#include <QLabel>
#include <QUrl>

namespace platewise {

class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QUrl& address, const QCursor& pointer, QWidget* parent = nullptr);

    QUrl address() const { return address_; }

    // Hands the address to the desktop, as a click does.
    void open();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const QUrl address_;
    bool pressed_ = false;
    bool keyboard_in_use_ = false;
};

// The mouse pointer made from the 32 x 32 image of an icon, with the hot spot in its
// middle as the system puts it for an icon used as a pointer.
QCursor pointer_from_icon(const QString& icon_file);

} // namespace platewise
