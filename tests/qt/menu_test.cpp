// The menu bar, the secondary windows it opens, shutdown, and the run-time error report.

#include "qt/application.hpp"
#include "qt/main_window.hpp"
#include "window_test.hpp"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string_view>

using platewise::MainWindow;
using platewise::testing::open_windows;

namespace {

// The argument that makes this test program run as a program that fails in a handler.
constexpr const char* failing_program = "--run-failing-program";

// Records the named top-level windows that are shown or hidden, in order.
class WindowEvents : public QObject {
    Q_OBJECT

public:
    // Installing the filter on the application object routes every object's events through it; the
    // destructor removes it again, so recording stops when the recorder goes out of scope.
    WindowEvents() { qApp->installEventFilter(this); }
    ~WindowEvents() override { qApp->removeEventFilter(this); }

    // Object names, in the order their Show or Hide events arrived.
    QStringList shown;
    QStringList hidden;

protected:
    // Only top-level widgets with a non-empty object name are recorded. Returning false lets every
    // event go on to its target, so recording never changes what the program does.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow() && !widget->objectName().isEmpty()) {
            if (event->type() == QEvent::Show)
                shown << widget->objectName();
            else if (event->type() == QEvent::Hide)
                hidden << widget->objectName();
        }
        return false;
    }
};

// Runs the action from the event loop and tells whether the program then ends, as it
// does when its last window has closed.
bool program_ends_after(const std::function<void()>& action) {
    // The action is queued with zero delay so that it runs inside the loop that exec starts below,
    // and any exit it causes ends that loop.
    QTimer::singleShot(0, action);
    // exit() leaves the windows as they are; quit() would close them.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the program has not ended within 1000 ms, the watchdog ends the loop with code 1, so exec
    // returns 1 and the result is false. For example, when only a secondary window closes, the
    // main window keeps the loop alive until the watchdog fires. A normal end returns 0, giving
    // true. The timer is destroyed on return, so it cannot fire during a later test.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(1000);
    return QApplication::exec() == 0;
}

} // namespace

// Each private slot is one test run by QtTest; a slot ending in _data supplies the rows for the
// slot of the same name without that suffix. The main window under test is reached through
// window_.
class MenuTest : public platewise::testing::WindowTest<MainWindow> {
    Q_OBJECT

private slots:
    void menu_bar();
    void alt_keys_data();
    void alt_keys();
    void one_window_per_command_data();
    void one_window_per_command();
    void minimized_window_comes_back_when_chosen_again_data();
    void minimized_window_comes_back_when_chosen_again();
    void secondary_windows_are_modeless_and_ownerless();
    void reopened_after_close_is_built_anew();
    void exit_right_after_start_up_shows_nothing();
    void closing_closes_in_order_data();
    void closing_closes_in_order();
    void closing_a_secondary_window_leaves_the_program_running();
    void run_time_error_is_reported_and_ends_the_program();

private:
    // Looks up an action by object name among all descendants of the main window; the result is
    // null when no child has that name.
    QAction* action(const char* name) const {
        return window_->findChild<QAction*>(QString::fromLatin1(name));
    }
};

// Checks the menu bar's shape: three titles, of which only the third, About, is a plain action
// with no menu. The Exit menu is named Exit1, while its single item is named Exit.
void MenuTest::menu_bar() {
    const QList<QAction*> titles = window_->menuBar()->actions();
    QCOMPARE(titles.size(), 3);
    QCOMPARE(titles[0]->text(), QStringLiteral("&Exit"));
    QCOMPARE(titles[0]->menu()->objectName(), QStringLiteral("Exit1"));
    QCOMPARE(titles[1]->text(), QStringLiteral("&Help"));
    QCOMPARE(titles[1]->menu()->objectName(), QStringLiteral("Help"));
    QCOMPARE(titles[2]->text(), QStringLiteral("&About"));
    QCOMPARE(titles[2]->objectName(), QStringLiteral("About"));
    QVERIFY(!titles[2]->menu());

    const QList<QAction*> exit_items = titles[0]->menu()->actions();
    QCOMPARE(exit_items.size(), 1);
    QCOMPARE(exit_items[0]->objectName(), QStringLiteral("Exit"));
    QCOMPARE(exit_items[0]->text(), QStringLiteral("&Exit"));

    const QList<QAction*> help_items = titles[1]->menu()->actions();
    QCOMPARE(help_items.size(), 3);
    QCOMPARE(help_items[0]->objectName(), QStringLiteral("DataPlateLocation"));
    QCOMPARE(help_items[0]->text(), QStringLiteral("&Data Plate Location"));
    QCOMPARE(help_items[1]->objectName(), QStringLiteral("Bar1"));
    QVERIFY(help_items[1]->isSeparator());
    QCOMPARE(help_items[2]->objectName(), QStringLiteral("VINMode"));
    QCOMPARE(help_items[2]->text(), QStringLiteral("&VIN and Model Number Identification"));

    // This covers every action anywhere under the main window, not just the menu entries.
    for (QAction* entry : window_->findChildren<QAction*>()) {
        QVERIFY(entry->shortcut().isEmpty());
        QVERIFY(!entry->isCheckable());
        QVERIFY(entry->isEnabled());
    }
}

void MenuTest::alt_keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opened_menu"); // empty: none
    QTest::addColumn<QString>("opened_window");
    // Alt+A triggers About directly, opening Form2 with no popup; Alt+E and Alt+H only open their
    // menus.
    QTest::newRow("Alt+A") << int(Qt::Key_A) << QString() << QStringLiteral("Form2");
    QTest::newRow("Alt+E") << int(Qt::Key_E) << QStringLiteral("Exit1") << QString();
    QTest::newRow("Alt+H") << int(Qt::Key_H) << QStringLiteral("Help") << QString();
}

void MenuTest::alt_keys() {
    QFETCH(int, key);
    QFETCH(QString, opened_menu);
    QFETCH(QString, opened_window);
    QTest::keyClick(window_.get(), Qt::Key(key), Qt::AltModifier);
    // Lets the key press be handled so that any popup is shown before it is looked up.
    QApplication::processEvents();
    // When no menu opened, the popup is null and the compared name is empty, matching the rows
    // that expect no menu.
    QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QCOMPARE(popup ? popup->objectName() : QString(), opened_menu);
    if (popup)
        popup->close();
    if (!opened_window.isEmpty())
        QCOMPARE(open_windows(opened_window).size(), 1);
    // Form2 must be open only in the Alt+A row, and no row may open Form3.
    QCOMPARE(open_windows(QStringLiteral("Form2")).size(), opened_window == "Form2" ? 1 : 0);
    QCOMPARE(open_windows(QStringLiteral("Form3")).size(), 0);
}

void MenuTest::one_window_per_command_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("About twice") << QStringList{"About", "About"} << "Form2"
                                 << "About";
    // Both Help entries lead to Form3, and its title stays "Data Plate Location" even when VINMode
    // is chosen first.
    QTest::newRow("both Help entries") << QStringList{"DataPlateLocation", "VINMode"} << "Form3"
                                       << "Data Plate Location";
    QTest::newRow("both Help entries, the other way")
        << QStringList{"VINMode", "DataPlateLocation", "VINMode"} << "Form3"
        << "Data Plate Location";
}

void MenuTest::one_window_per_command() {
    QFETCH(QStringList, entries);
    QFETCH(QString, window);
    QFETCH(QString, title);
    // Remembers the window the first choice opened; every later choice must yield that same
    // object, so each command has only one window.
    QWidget* first = nullptr;
    for (const QString& entry : entries) {
        action(entry.toLatin1().constData())->trigger();
        const QWidgetList open = open_windows(window);
        QCOMPARE(open.size(), 1);
        if (!first)
            first = open.front();
        QCOMPARE(open.front(), first);
        QCOMPARE(open.front()->windowTitle(), title);
        // Each choice brings the window to the front and makes it the active window.
        QTRY_COMPARE(QApplication::activeWindow(), open.front());
        // Makes the main window active again, so that the next choice has to activate the
        // secondary window itself.
        window_->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window_.get());
    }
}

void MenuTest::minimized_window_comes_back_when_chosen_again_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::newRow("About") << "About"
                           << "Form2";
    QTest::newRow("Data Plate Location") << "DataPlateLocation"
                                         << "Form3";
    QTest::newRow("VIN and Model Number Identification") << "VINMode"
                                                         << "Form3";
}

void MenuTest::minimized_window_comes_back_when_chosen_again() {
    QFETCH(QString, entry);
    QFETCH(QString, window);
    action(entry.toLatin1().constData())->trigger();
    QWidget* shown = open_windows(window).front();
    // Minimizes the window and moves focus away; choosing the entry again must restore this same
    // window and activate it.
    shown->showMinimized();
    window_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
    QVERIFY(shown->isMinimized());

    action(entry.toLatin1().constData())->trigger();
    QCOMPARE(open_windows(window), QWidgetList{shown});
    QVERIFY(!shown->isMinimized());
    // Checks the platform window's state as well as the widget's flag.
    QCOMPARE(shown->windowHandle()->windowState(), Qt::WindowNoState);
    QTRY_COMPARE(QApplication::activeWindow(), shown);
}

void MenuTest::secondary_windows_are_modeless_and_ownerless() {
    action("About")->trigger();
    action("DataPlateLocation")->trigger();
    for (const char* name : {"Form2", "Form3"}) {
        const QWidgetList open = open_windows(QString::fromLatin1(name));
        QCOMPARE(open.size(), 1);
        // Having no parent widget means the window has no owner. Together with NonModal and the
        // absence of an active modal widget, this shows that neither window blocks the main one.
        QVERIFY(!open.front()->parentWidget());
        QCOMPARE(open.front()->windowModality(), Qt::NonModal);
    }
    QVERIFY(!QApplication::activeModalWidget());
    // The main window stays usable.
    QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("Label34"))->text(),
             QStringLiteral("Roof : Standard"));
}

void MenuTest::reopened_after_close_is_built_anew() {
    for (const auto& [entry, name] : {std::pair{"About", QStringLiteral("Form2")},
                                      std::pair{"VINMode", QStringLiteral("Form3")}}) {
        action(entry)->trigger();
        QCOMPARE(open_windows(name).size(), 1);
        // A QPointer becomes null once its widget is deleted; the check further down relies on
        // this.
        QPointer<QWidget> first = open_windows(name).front();
        first->close();
        // The closed window stops counting as open at once, while it still exists.
        QCOMPARE(open_windows(name).size(), 0);
        action(entry)->trigger(); // before the closed window's deferred deletion
        const QWidgetList open = open_windows(name);
        QCOMPARE(open.size(), 1);
        // The reopened window must be a new object, not the closed one shown again.
        QVERIFY(open.front() != first.data());
        // Flushes the pending deletions: the closed window is destroyed, and the new one survives
        // it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QCOMPARE(open_windows(name).size(), 1);
    }
}

void MenuTest::exit_right_after_start_up_shows_nothing() {
    WindowEvents events;
    QVERIFY(program_ends_after([this] { action("Exit")->trigger(); }));
    QCOMPARE(events.shown, QStringList());
    // Exiting at start-up hides Form1 and nothing else, and shows no window.
    QCOMPARE(events.hidden, QStringList{"Form1"});
    QVERIFY(!window_->isVisible());
}

void MenuTest::closing_closes_in_order_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit") << "Exit";
    QTest::newRow("close box") << "close";
}

void MenuTest::closing_closes_in_order() {
    QFETCH(QString, how);
    // Form3 is opened before Form2. The recorder is created afterwards, so their Show events are
    // not recorded.
    action("DataPlateLocation")->trigger();
    action("About")->trigger();
    WindowEvents events;
    QVERIFY(program_ends_after([&] {
        if (how == QLatin1String("Exit"))
            action("Exit")->trigger();
        else
            window_->close();
    }));
    // Both ways of closing must hide Form2, then Form3, then Form1, and must show nothing while
    // shutting down.
    QCOMPARE(events.hidden, (QStringList{"Form2", "Form3", "Form1"}));
    QCOMPARE(events.shown, QStringList());
    QCOMPARE(open_windows(QStringLiteral("Form1")).size(), 0);
    QCOMPARE(open_windows(QStringLiteral("Form2")).size(), 0);
    QCOMPARE(open_windows(QStringLiteral("Form3")).size(), 0);
}

void MenuTest::closing_a_secondary_window_leaves_the_program_running() {
    action("About")->trigger();
    // Closing Form2 leaves the loop running until the watchdog ends it with code 1, so the helper
    // returns false.
    QVERIFY(!program_ends_after([] { open_windows(QStringLiteral("Form2")).front()->close(); }));
    QVERIFY(window_->isVisible());
}

void MenuTest::run_time_error_is_reported_and_ends_the_program() {
    // In a child process: this test program again, as the failing program below.
    QProcess child;
    // main sends this flag to run_failing_program; the child gets 20 seconds to finish.
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(failing_program)});
    QVERIFY(child.waitForFinished(20000));
    // The child must end normally rather than crash, even though one of its handlers threw.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // What the report showed, what the failed handler had written before it failed, and
    // that nothing ran after the report: the click queued behind it was never handled, and
    // the program ended with a failure status.
    QCOMPARE(lines, (QStringList{"report: Run-time error | Object required | critical",
                                 "Label11: written before the failure"}));
    // Together with the output above, this failure status shows the program ended because of the
    // report.
    QCOMPARE(child.exitCode(), EXIT_FAILURE);
}

namespace {

// The failing program: a click handler that writes a label and then fails. The report's
// box is read and closed by a timer; a click on the other button is queued behind it.
int run_failing_program(int argc, char** argv) {
    // Nothing in this function catches the exception the click handler throws; the test expects
    // the report box and an EXIT_FAILURE status from the child.
    platewise::Application app(argc, argv);
    MainWindow window;
    window.show();
    auto* vin_button = window.findChild<QPushButton*>(QStringLiteral("Command2"));
    auto* model_button = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* line = window.findChild<QLabel*>(QStringLiteral("Label11"));
    // Lines written here go to standard output, which the parent test reads.
    QTextStream out(stdout);
    // The label is set before the throw, so the report can show that work done before a failure
    // remains.
    QObject::connect(vin_button, &QPushButton::clicked, [&] {
        line->setText(QStringLiteral("written before the failure"));
        throw std::runtime_error("Object required");
    });
    QObject::connect(model_button, &QPushButton::clicked,
                     [&] { out << "the next click was handled" << Qt::endl; });

    // Polls every 10 ms for a modal message box. On finding one, the timer stops, prints the box's
    // title, text and icon kind and the label's text, queues a click on Command1 behind the box,
    // and then accepts the box. If that queued click were ever handled, it would add a line the
    // parent's expected output does not contain.
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        reader.stop();
        out << "report: " << box->windowTitle() << " | " << box->text() << " | "
            << (box->icon() == QMessageBox::Critical ? "critical" : "other") << Qt::endl;
        out << "Label11: " << line->text() << Qt::endl;
        // The button is the call's context object, so the call is dropped if the button is
        // destroyed first.
        QTimer::singleShot(0, model_button, [model_button] { model_button->click(); });
        box->accept();
    });
    reader.start(10);
    // The click on Command2 is queued, so it happens only once exec has started the event loop.
    QTimer::singleShot(0, vin_button,
                       [vin_button] { QTest::mouseClick(vin_button, Qt::LeftButton); });
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    // Run with exactly this one argument, the binary acts as the failing program; otherwise it
    // runs the tests.
    if (argc == 2 && std::string_view(argv[1]) == failing_program)
        return run_failing_program(argc, argv);
    platewise::Application app(argc, argv);
    // The application object is created before the test object, whose tests build widgets.
    MenuTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "menu_test.moc"
