#include "qt/result_announcer.hpp"

namespace platewise {

ResultAnnouncer::ResultAnnouncer(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void ResultAnnouncer::announce(const QString& text) {
    // A screen reader speaks a notification when it is shown; one that is already showing is
    // hidden first, so that the same result looked up twice is spoken twice.
    hide();
    setAccessibleName(text);
    show();
}

ResultAnnouncer* ResultAnnouncer::of(QWidget* frame) {
    auto* announcer = frame->findChild<ResultAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
    return announcer ? announcer : new ResultAnnouncer(frame);
}

} // namespace platewise
