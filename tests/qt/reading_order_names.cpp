// reading_order_names: what a screen reader should meet, in order, walking each of the
// program's three windows once a VIN has been looked up: one line for each control,
// "window title<TAB>accessible name", in each window's reading order, with the name
// accessible_name gives the caption its widget shows. accessibility_bus_check.py compares
// the walk of the real program's windows over AT-SPI with it.
//
// Usage: reading_order_names VIN   (on the offscreen platform)

#include "qt/application.hpp"
#include "qt/main_window.hpp"
#include "reading_order_walk.hpp"
#include "screens/program_descriptions.hpp"
#include "window_test.hpp"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

int main(int argc, char** argv) {
    using namespace platewise;
    Application app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "Usage: reading_order_names VIN\n";
        return 2;
    }
    MainWindow main;
    main.show();
    main.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString::fromUtf8(argv[1]));
    main.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    for (const char* entry : {"About", "DataPlateLocation"})
        main.findChild<QAction*>(QLatin1String(entry))->trigger();

    QTextStream out(stdout);
    for (const WindowDescription* description : program_windows) {
        const QString name =
            QString::fromUtf8(description->name.data(), qsizetype(description->name.size()));
        QWidget* window =
            description == &main_window_description ? &main : testing::open_window(name);
        if (!window) {
            QTextStream(stderr) << name << " did not open\n";
            return 1;
        }
        const QString title =
            QString::fromUtf8(description->title.data(), qsizetype(description->title.size()));
        for (const QString& read : testing::expected_reading(window, *description)) {
            // "design name: accessible name"
            out << title << '\t' << read.mid(read.indexOf(QLatin1String(": ")) + 2) << '\n';
        }
    }
    return 0;
}
