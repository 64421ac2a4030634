// The real main window under load: one lookup from the click to the last label written, for
// a normal text and for a 1 MB one, and opening the data plate window from its menu entry
// with both photographs decoded. Runs on Qt's offscreen platform unless QT_QPA_PLATFORM
// says otherwise.
//
// Each iteration times one user action on its own: whatever the previous one left to paint
// is painted first, outside the timing, as the event loop would between two clicks. The
// "median_us" counter is the median over all the timed actions of a run.

#include "qt/application.hpp"
#include "qt/main_window.hpp"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using platewise::MainWindow;
using Clock = std::chrono::steady_clock;

constexpr qsizetype megabyte = qsizetype{1} << 20;

// `head` followed by filler up to `size` characters.
QString typed_text(const QString& head, qsizetype size) {
    QString text = head;
    if (size > text.size())
        text.append(QString(size - text.size(), QLatin1Char('X')));
    return text;
}

// Times `action` once per iteration, after `prepare` and after letting Qt paint what is
// pending, both untimed.
template <class Prepare, class Action>
void time_each(benchmark::State& state, Prepare prepare, Action action) {
    std::vector<double> seconds;
    for (auto _ : state) {
        prepare();
        QCoreApplication::processEvents();
        const Clock::time_point start = Clock::now();
        action();
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
        seconds.push_back(took.count());
    }
    std::nth_element(seconds.begin(),
                     seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2),
                     seconds.end());
    state.counters["median_us"] = seconds[seconds.size() / 2] * 1e6;
}

// One click on the button while the box holds the text.
void click_lookup(benchmark::State& state, MainWindow* window, const char* box_name,
                  const char* button_name, const QString& head) {
    auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(box_name));
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(button_name));
    box->setText(typed_text(head, static_cast<qsizetype>(state.range(0))));
    QTest::mouseClick(button, Qt::LeftButton); // the button takes the focus once
    time_each(
        state, [] {}, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    box->clear();
    QCoreApplication::processEvents();
}

// Opens the window from the menu as a new window, and lets it paint once.
void open_data_plate_window(benchmark::State& state, MainWindow* window) {
    QAction* command = window->findChild<QAction*>(QStringLiteral("DataPlateLocation"));
    const auto close_it = [] {
        for (QWidget* open : QApplication::topLevelWidgets())
            if (open->objectName() == QLatin1String("Form3"))
                open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const auto open_it = [command] {
        command->trigger();
        QCoreApplication::processEvents();
    };
    time_each(state, close_it, open_it);
    close_it();
}

// The offscreen platform warns about every window feature it lacks; only errors matter here.
void keep_errors_only(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keep_errors_only);
    platewise::Application app(argc, argv);
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    const QString vin = QStringLiteral("JN1RZ24S0LX000001");
    const QString model_number = QStringLiteral("KRLGZ32JASU");
    benchmark::RegisterBenchmark("vin_lookup", click_lookup, &window, "Text1", "Command2", vin)
        ->Arg(17)
        ->Arg(megabyte)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("model_lookup", click_lookup, &window, "Text2", "Command1",
                                 model_number)
        ->Arg(11)
        ->Arg(megabyte)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("open_data_plate_window", open_data_plate_window, &window)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
