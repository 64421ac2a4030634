/*
 * Exits with the command line's status when it gives one; otherwise shows the main window and runs
 * the event loop.
 */
#include "qt/application.hpp"
#include "qt/command_line.hpp"
#include "qt/main_window.hpp"

int main(int argc, char** argv) {
    if (const auto exit_status = platewise::answer_command_line(argc, argv)) {
        return *exit_status;
    }
    platewise::Application app(argc, argv);
    platewise::MainWindow window;
    window.show();
    return platewise::Application::exec();
}
