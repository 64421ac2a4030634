#pragma once

// The client area of a window that can be made smaller than its laid-out size: the controls
// keep their places on a client widget of the laid-out size, and scroll bars appear when the
// window shows less of it, so that every control can still be reached. A control that takes
// the focus from the keyboard or the program is scrolled into view. At the laid-out size or larger
// the area draws nothing of its own: no frame, no scroll bars, the window's background.

#include <QScrollArea>

namespace platewise {

class ClientScrollArea : public QScrollArea {
    Q_OBJECT

public:
    // Takes `client`, which keeps its size, and shows it from the top-left corner.
    explicit ClientScrollArea(QWidget* client, QWidget* parent = nullptr);

protected:
    // Brings a control that takes the focus from the keyboard or the program into view.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bring_into_view(const QWidget* control);
};

} // namespace platewise
