#pragma once

// What a screen reader speaks after a lookup, without the keyboard focus moving: a
// notification that holds a frame's result as its name and is shown anew for each result.
// Orca speaks a notification as it is shown ("notification VIN JN1RZ24S0LX000001
// Manufacturer : Nissan Passenger Vehicle ..."), whereas it ignores changes to the names and
// texts of objects that do not have the focus.
//
// It takes no room and draws nothing: an empty box at the top-left corner of its frame, so
// the window looks exactly as it does without it. It never takes the focus.

#include <QWidget>

namespace platewise {

class ResultAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit ResultAnnouncer(QWidget* parent);

    // Has screen readers speak `text`, even when it is the same as the last one.
    void announce(const QString& text);

    // The announcer of a frame's results, made the first time it is asked for.
    static ResultAnnouncer* of(QWidget* frame);
};

} // namespace platewise
