#include "qt/client_scroll_area.hpp"

#include <QApplication>
#include <QFocusEvent>

#include <algorithm>

namespace platewise {

namespace {

// The focus moved by the keyboard or by the program: a control the user clicked on is in view
// already, and the window coming back to the front leaves the view where the user left it.
bool brings_into_view(Qt::FocusReason reason) {
    return reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
           reason != Qt::PopupFocusReason;
}

} // namespace

ClientScrollArea::ClientScrollArea(QWidget* client, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the area itself is no stop.
    setFocusPolicy(Qt::NoFocus);
    // Where the window is larger than the client, the window's own background shows around it.
    viewport()->setBackgroundRole(QPalette::NoRole);
    viewport()->setAutoFillBackground(false);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(client);
    // The window paints the background under both, as it does without scrolling.
    client->setAutoFillBackground(false);
    // Tab scrolls to the control it reaches by itself; a mnemonic or the program can move the
    // focus too, and the focus events of the controls made later are wanted as well.
    qApp->installEventFilter(this);
}

void ClientScrollArea::bring_into_view(const QWidget* control) {
    // The whole control where it fits, with up to the usual margin around it; Qt's own
    // ensureWidgetVisible keeps only a text box's cursor in view.
    constexpr int usual_margin = 50;
    const QRect box(control->mapTo(widget(), QPoint(0, 0)), control->size());
    const QSize room = viewport()->size();
    const int x_margin = std::clamp((room.width() - box.width()) / 2, 0, usual_margin);
    const int y_margin = std::clamp((room.height() - box.height()) / 2, 0, usual_margin);
    ensureVisible(box.center().x(), box.center().y(), box.width() / 2 + x_margin,
                  box.height() / 2 + y_margin);
}

bool ClientScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        auto* focused = static_cast<QWidget*>(watched);
        if (widget() && widget()->isAncestorOf(focused) &&
            brings_into_view(static_cast<QFocusEvent*>(event)->reason()))
            bring_into_view(focused);
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace platewise
