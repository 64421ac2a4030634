// The menu bar of the main window, the commands behind it, and shutdown.

#include "forms/main_window.hpp"
#include "forms/main_window_layout.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

namespace platewise {

namespace layout = main_window_layout;

namespace {

QString caption_of(const layout::MenuEntry& entry) {
    return QString::fromUtf8(entry.caption);
}

QString name_of(const layout::MenuEntry& entry) {
    return QString::fromUtf8(entry.name);
}

QAction* add_item(QMenu* menu, const layout::MenuEntry& entry) {
    QAction* action = menu->addAction(caption_of(entry));
    action->setObjectName(name_of(entry));
    return action;
}

} // namespace

void MainWindow::build_menu_bar() {
    QMenuBar* bar = menuBar();

    QMenu* exit_menu = bar->addMenu(caption_of(layout::exit_title));
    exit_menu->setObjectName(name_of(layout::exit_title));
    connect(add_item(exit_menu, layout::exit_item), &QAction::triggered, this,
            &MainWindow::exit_program);

    QMenu* help_menu = bar->addMenu(caption_of(layout::help_title));
    help_menu->setObjectName(name_of(layout::help_title));
    connect(add_item(help_menu, layout::data_plate_item), &QAction::triggered, this,
            &MainWindow::show_data_plate_location);
    help_menu->addSeparator()->setObjectName(name_of(layout::help_separator));
    connect(add_item(help_menu, layout::identification_item), &QAction::triggered, this,
            &MainWindow::show_data_plate_location);

    // "&About" is a command on the bar itself, without a menu.
    QAction* about = bar->addAction(caption_of(layout::about_command));
    about->setObjectName(name_of(layout::about_command));
    connect(about, &QAction::triggered, this, &MainWindow::show_about);
}

void MainWindow::show_about() {
    about_window_.show();
}

void MainWindow::show_data_plate_location() {
    data_plate_window_.show();
}

// Closing the main window closes the secondary windows first (closeEvent).
void MainWindow::exit_program() {
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Whatever closes the main window closes the secondary windows too, so the program
    // ends with it. The close is never refused.
    about_window_.close();
    data_plate_window_.close();
    event->accept();
}

} // namespace platewise
