#pragma once

// Opening a top-level window at its laid-out place, or as near to it as the screen allows.

#include <QObject>
#include <QRect>
#include <QWidget>

namespace platewise {

// Places the window so that its client area (`geometry`, in logical pixels from the
// screen's top-left corner) lies at its laid-out place where the whole window, frame
// included, fits inside the screen's usable area; elsewhere the window is moved the least
// that brings it inside (fit_inside), and where it is larger than the area it is cut to
// it: nothing inside is laid out again, the client area just shows less. A fixed-size
// window keeps its fixed size, cut the same way.
//
// The frame's size is known only once the window is on the screen, so the window is
// placed again when it is shown and when it first appears, each time it is shown anew.
void open_at_design_place(QWidget* window, const QRect& geometry);

class DesignPlace : public QObject {
    Q_OBJECT

public:
    DesignPlace(QWidget* window, const QRect& geometry);

    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    const QRect geometry_;
    bool waiting_for_first_expose_ = false;
};

} // namespace platewise
