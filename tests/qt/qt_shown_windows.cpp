// qt_shown_windows: what the Qt program shows of its three windows, in the shown-window
// text that every frontend writes (screens/shown_window.hpp), so that the frontends can be
// compared with each other. It opens the main window, then the About and data plate windows
// from its menu bar, reads each back from the real widgets and from Qt's accessibility, and
// writes the three texts in the order of program_windows to the file named on its command
// line, followed by what the main window's result rows show after the lookups of the
// compared typed texts (screens/compared_lookups.hpp). It exits with 1, showing where, when
// the text differs from what the descriptions and the lookups say the windows show.
//
// Usage: qt_shown_windows output-file   (on the offscreen platform, at 96 dpi)

#include "qt/application.hpp"
#include "qt/main_window.hpp"
#include "screens/compared_lookups.hpp"
#include "screens/program_descriptions.hpp"
#include "screens/shown_window.hpp"
#include "shown_window_reader.hpp"
#include "window_test.hpp"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace platewise;

// The menu entry that opens each secondary window.
const char* opening_entry(const WindowDescription& window) {
    return &window == &about_window_description ? "About" : "DataPlateLocation";
}

QWidget* open_window(MainWindow& main, const WindowDescription& window) {
    if (&window == &main_window_description)
        return &main;
    main.findChild<QAction*>(QString::fromLatin1(opening_entry(window)))->trigger();
    return testing::open_window(
        QString::fromUtf8(window.name.data(), qsizetype(window.name.size())));
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// The lines that differ, as "-expected" and "+shown" pairs with their line numbers.
void show_differences(const std::string& expected, const std::string& shown) {
    const std::vector<std::string> want = lines_of(expected);
    const std::vector<std::string> got = lines_of(shown);
    std::fprintf(stderr, "--- described\n+++ shown by the Qt program\n");
    int differences = 0;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()) && differences < 20; ++i) {
        const std::string* a = i < want.size() ? &want[i] : nullptr;
        const std::string* b = i < got.size() ? &got[i] : nullptr;
        if (a && b && *a == *b)
            continue;
        ++differences;
        std::fprintf(stderr, "@@ line %zu @@\n", i + 1);
        if (a)
            std::fprintf(stderr, "-%s\n", a->c_str());
        if (b)
            std::fprintf(stderr, "+%s\n", b->c_str());
    }
}

QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Types each pair of compared_lookups into the entry boxes, presses both buttons and writes
// what the code cells and description lines show then.
std::string shown_lookup_results(MainWindow& main) {
    const auto find = [&main](std::string_view name) {
        return main.findChild<QWidget*>(qt_text(name));
    };
    const LookupControls names = compared_lookup_controls();
    auto* vin_box = qobject_cast<QLineEdit*>(find(names.vin_box));
    auto* model_box = qobject_cast<QLineEdit*>(find(names.model_box));
    auto* vin_button = qobject_cast<QPushButton*>(find(names.vin_button));
    auto* model_button = qobject_cast<QPushButton*>(find(names.model_button));
    std::string text;
    for (const TypedCodes& codes : compared_lookups) {
        vin_box->setText(qt_text(codes.vin));
        model_box->setText(qt_text(codes.model_number));
        vin_button->click();
        model_button->click();
        std::vector<std::string> captions;
        for (const std::string_view name : compared_result_controls())
            captions.push_back(
                testing::shown_caption(main.findChild<QWidget*>(qt_text(name))).toStdString());
        text += format_lookup_results(codes, captions);
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    Application app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qt_shown_windows output-file\n");
        return 2;
    }
    MainWindow main;
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return 1;

    std::string expected;
    std::string shown;
    for (const WindowDescription* window : program_windows) {
        QWidget* opened = open_window(main, *window);
        if (!opened || !QTest::qWaitForWindowExposed(opened)) {
            std::fprintf(stderr, "window %.*s did not open\n", int(window->name.size()),
                         window->name.data());
            return 1;
        }
        shown += format_shown_window(testing::read_shown_window(opened, *window), *window);
        expected += format_shown_window(expected_shown_window(*window), *window);
    }
    shown += shown_lookup_results(main);
    expected += expected_lookup_results();

    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        output.write(shown.data(), qint64(shown.size())) != qint64(shown.size())) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    if (shown != expected) {
        show_differences(expected, shown);
        return 1;
    }
    return 0;
}
