#pragma once

// A label that opens a fixed web address in the user's browser when it is clicked.
//
// It looks like any other label (no underline, no link colour); only the mouse pointer
// over it is the given one. Each left click inside the label hands the address to the
// desktop once, without waiting for the browser; a failure to open it is ignored
// without a message. The address is fixed when the label is made: changing the
// label's text later does not change where a click goes.

#include <QCursor>
#include <QLabel>
#include <QUrl>

namespace platewise {

class LinkLabel : public QLabel {
public:
    LinkLabel(const QUrl& address, const QCursor& pointer, QWidget* parent = nullptr);

    QUrl address() const { return address_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QUrl address_;
    bool pressed_ = false;
};

// The mouse pointer made from the 32 x 32 image of an icon, with the hot spot in its
// middle as the system puts it for an icon used as a pointer.
QCursor pointer_from_icon(const QString& icon_file);

} // namespace platewise
