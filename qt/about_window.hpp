#pragma once

#include <QWidget>

namespace platewise {

// The About window: the program's name, version, author and web address. A click on
// the address (Label4) opens it in the user's browser; nothing else in the window does
// anything.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);

    // The web address that Label4 shows and a click on it opens; set by the build
    // (PLATEWISE_WEBSITE).
    static QString website();
};

} // namespace platewise
