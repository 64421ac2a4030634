#include "qt/application.hpp"

#include "qt/design_font.hpp"
#include "screens/program_version.hpp"

#include <QMessageBox>

#include <exception>

namespace platewise {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Platewise"));
    setApplicationVersion(QString::fromUtf8(release_version));
    setDesktopFileName(QStringLiteral("platewise"));
    register_design_fonts();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        report_run_time_error(QString::fromUtf8(error.what()));
    } catch (...) {
        report_run_time_error(QStringLiteral("Unknown error"));
    }
    return false;
}

void report_run_time_error(const QString& text) {
    QMessageBox::critical(nullptr, QStringLiteral("Run-time error"), text);
}

} // namespace platewise
