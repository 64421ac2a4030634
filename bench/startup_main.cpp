// platewise_startup_bench: starts as the program does (qt/main.cpp) and quits right after
// the main window's first paint. Timed against bare_window_startup_main.cpp.

#include "first_paint.hpp"
#include "qt/application.hpp"
#include "qt/main_window.hpp"

int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    platewise::MainWindow window;
    platewise::bench::QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return platewise::Application::exec();
}
