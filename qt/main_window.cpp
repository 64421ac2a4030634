#include "qt/main_window.hpp"

#include "qt/window_builder.hpp"
#include "screens/main_window_description.hpp"

#include <QCloseEvent>
#include <QMenuBar>

namespace platewise {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    set_up_window(this, main_window_description);

    // The controls keep their places on a client area of the laid-out size, whatever size
    // the window is given; a smaller window scrolls over it.
    auto* client = new QWidget;
    setCentralWidget(scrolled_when_smaller(client, main_window_description));
    controls_ = std::make_unique<DescribedControls>(main_window_description, client);

    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    build_menu_bar(bar, main_window_description,
                   [this](MenuCommand command) { run_menu_command(*this, command); });
    frame_and_place_window(this, main_window_description, bar->sizeHint().height());
}

MainWindow::~MainWindow() = default;

void MainWindow::show_secondary_window(SecondaryWindowKind window) {
    if (window == SecondaryWindowKind::about)
        about_window_.show();
    else
        data_plate_window_.show();
}

void MainWindow::close_secondary_window(SecondaryWindowKind window) {
    if (window == SecondaryWindowKind::about)
        about_window_.close();
    else
        data_plate_window_.close();
}

void MainWindow::close_main_window() {
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Whatever closes the main window closes the secondary windows too, so the program
    // ends with it. The close is never refused.
    main_window_closing(*this);
    event->accept();
}

} // namespace platewise
