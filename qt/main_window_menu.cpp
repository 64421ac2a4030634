// The menu bar of the main window, and the windows that its commands open and close.

#include "qt/main_window.hpp"
#include "screens/menu_bar.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

namespace platewise {

void MainWindow::build_menu_bar() {
    QMenuBar* bar = menuBar();
    for (const MenuTitle& title : menu_bar) {
        const QString title_name = QString::fromUtf8(title.title.name);
        const QString title_caption = QString::fromUtf8(title.title.caption);
        if (title.items.empty()) {
            // A title without a menu is a command on the bar itself.
            QAction* action = bar->addAction(title_caption);
            action->setObjectName(title_name);
            const MenuCommand command = title.title.command;
            connect(action, &QAction::triggered, this,
                    [this, command] { run_menu_command(*this, command); });
            continue;
        }
        QMenu* menu = bar->addMenu(title_caption);
        menu->setObjectName(title_name);
        // A menu is a window of its own and takes the desktop's menu font unless told:
        // it writes in the program's font, as the bar does.
        menu->setFont(bar->font());
        for (const MenuEntry& item : title.items) {
            QAction* action = item.separator ? menu->addSeparator()
                                             : menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QString::fromUtf8(item.name));
            const MenuCommand command = item.command;
            connect(action, &QAction::triggered, this,
                    [this, command] { run_menu_command(*this, command); });
        }
    }
}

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
