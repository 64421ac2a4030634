// bare_window_startup_bench: the baseline for platewise_startup_bench. A plain Qt window of
// the main window's size, with nothing in it, that quits right after its first paint.
//
// With --with-text it shows one line of text in Qt's default font as well: the part of the
// program's start-up that any window with text pays (the font database, FreeType, HarfBuzz).

#include "first_paint.hpp"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

namespace {

// The main window's outer size: its client area of 868 x 379 pixels and the menu bar above
// it, on the offscreen platform and under Xvfb alike.
constexpr QSize main_window_size{868, 397};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(main_window_size);
    if (argc > 1 && std::strcmp(argv[1], "--with-text") == 0)
        new QLabel(QStringLiteral("Enter Your Nissan 300ZX VIN"), &window);
    platewise::bench::QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
