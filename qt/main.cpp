#include "qt/application.hpp"
#include "qt/main_window.hpp"

int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    platewise::MainWindow window;
    window.show();
    return platewise::Application::exec();
}
