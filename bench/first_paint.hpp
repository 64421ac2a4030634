#pragma once

// For the start-up benchmarks: ends the program right after its window's first paint, so
// that a whole-process timing covers start-up up to the first picture on screen.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace platewise::bench {

// Install on a top-level window before showing it. The quit is queued, so the paint that
// triggers it (the window and all its children) completes first.
class QuitAfterFirstPaint : public QObject {
    Q_OBJECT

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};

} // namespace platewise::bench
