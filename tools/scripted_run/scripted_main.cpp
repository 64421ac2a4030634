// platewise_scripted: the real program's windows, driven without a user. It starts as the
// program does, types the example VIN and model number into their boxes key by key, presses
// both buttons, opens the About and data plate windows from the menu, and chooses Exit,
// which closes every window and ends the program. It exits with 1 when a lookup did not show
// its example's first and last lines.
//
// It exists to run the program under tools such as valgrind (tools/memcheck.sh), which need
// a run that ends by itself; the program itself has no such switch.

#include "qt/application.hpp"
#include "qt/main_window.hpp"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

using platewise::MainWindow;

bool shows(const MainWindow& window, const char* label, const char* text) {
    const QString shown = window.findChild<QLabel*>(QString::fromLatin1(label))->text();
    if (shown == QString::fromUtf8(text))
        return true;
    std::fprintf(stderr, "%s shows \"%s\", not \"%s\"\n", label, qPrintable(shown), text);
    return false;
}

void look_up(MainWindow& window, const char* box, const char* text, const char* button) {
    auto* entry = window.findChild<QLineEdit*>(QString::fromLatin1(box));
    entry->setFocus();
    QTest::keyClicks(entry, QString::fromLatin1(text));
    QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

void choose(MainWindow& window, const char* command) {
    window.findChild<QAction*>(QString::fromLatin1(command))->trigger();
}

} // namespace

int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    MainWindow window;
    window.show();

    bool as_expected = true;
    // Once the event loop runs, as a user would act on the shown window.
    QTimer::singleShot(0, &window, [&] {
        look_up(window, "Text1", "JN1RZ24S0LX000001", "Command2");
        as_expected = shows(window, "Label11", "Manufacturer : Nissan Passenger Vehicle") &&
                      shows(window, "Label20", "Vehicle Serial Number : 000001");
        look_up(window, "Text2", "KRLGZ32JASU", "Command1");
        as_expected = as_expected && shows(window, "Label34", "Roof : T-Bar Roof") &&
                      shows(window, "Label41", "Country : Non-California, USA");
        choose(window, "About");
        choose(window, "DataPlateLocation");
        QTimer::singleShot(0, &window, [&] { choose(window, "Exit"); });
    });
    const int status = platewise::Application::exec();
    return status != 0 ? status : as_expected ? 0 : 1;
}
