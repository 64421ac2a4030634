#pragma once

// The program's QApplication. An exception that escapes an event handler stops that
// handler where it was; it is reported in a critical message box titled
// "Run-time error" with the exception's text, and then the program ends with a failure
// exit status: it leaves its event loop, the one way out of a failure that Qt supports.

#include "screens/run_time_error.hpp"

#include <QApplication>

namespace platewise {

class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void end_after_run_time_error(const QString& text);

    RunTimeErrorReports reports_;
};

// Shows the run-time error report for an exception's text.
void report_run_time_error(const QString& text);

} // namespace platewise
