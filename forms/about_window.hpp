#pragma once

#include <QWidget>

namespace platewise {

// The About window: the program's name, version, author and web address.
class AboutWindow : public QWidget {
public:
    explicit AboutWindow(QWidget* parent = nullptr);
};

} // namespace platewise
