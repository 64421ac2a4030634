#include "qt/application.hpp"

#include "qt/design_font.hpp"
#include "screens/program_version.hpp"
#include "screens/run_time_error.hpp"

#include <QMessageBox>
#include <QThread>

#include <cstdlib>
#include <exception>

namespace platewise {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Platewise"));
    setApplicationVersion(QString::fromUtf8(release_version));
    setDesktopFileName(QStringLiteral("io.github.platewise.platewise"));
    register_design_fonts();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        end_after_run_time_error(QString::fromUtf8(error.what()));
    } catch (...) {
        end_after_run_time_error(QString::fromUtf8(unknown_error_text));
    }
    return false;
}

void Application::end_after_run_time_error(const QString& text) {
    // Qt cannot carry on safely from an exception that went through its frames; leaving
    // the event loop is the one way out it supports.
    if (!reports_.report_this_one())
        return; // a second failure while the first one's report is open
    report_run_time_error(text);
    if (QThread::currentThread()->loopLevel() == 0)
        std::exit(run_time_error_exit_status); // before the event loop: nothing to leave
    QCoreApplication::exit(run_time_error_exit_status);
}

void report_run_time_error(const QString& text) {
    QMessageBox::critical(nullptr, QString::fromUtf8(run_time_error_title), text);
}

} // namespace platewise
