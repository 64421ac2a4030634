#include "forms/about_window.hpp"

namespace platewise {

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("About"));
}

} // namespace platewise
