// What screen readers are told: every control's role, name, description and value as
// Qt's accessibility hands them on, and the web address as a link that the keyboard
// reaches and presses.

#include "qt/about_window.hpp"
#include "qt/application.hpp"
#include "qt/link_label.hpp"
#include "qt/main_window.hpp"
#include "window_test.hpp"

#include "desktop_stand_in.hpp"
#include "reading_order_walk.hpp"

#include "screens/about_window_description.hpp"
#include "screens/data_plate_window_description.hpp"
#include "screens/main_window_description.hpp"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <tuple>

using platewise::MainWindow;

// Lets QAccessible::Role serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(QAccessible::Role)

class AccessibilityTest : public platewise::testing::WindowTest<MainWindow> {
    Q_OBJECT

private slots:
    void controls_say_what_they_are_data();
    void controls_say_what_they_are();
    void code_cells_read_their_piece_as_name_and_value_data();
    void code_cells_read_their_piece_as_name_and_value();
    void results_are_announced_where_the_focus_stays_data();
    void results_are_announced_where_the_focus_stays();
    void screen_readers_walk_the_reading_order_data();
    void screen_readers_walk_the_reading_order();
    void link_is_pressed_by_keyboard_data();
    void link_is_pressed_by_keyboard();
    void link_shows_its_focus_mark_at_once_data();
    void link_shows_its_focus_mark_at_once();
    void link_is_pressed_through_its_action();

private:
    // The About or data plate window, opened from the menu; the main window for "Form1".
    QWidget* window_named(const QString& name) {
        // "Form1" is the main window itself, so nothing is opened for it.
        if (name == QLatin1String("Form1"))
            return window_.get();
        // Any name other than "Form1" and "Form2" triggers the data plate entry, so "Form3" and
        // any other name alike open that window.
        const char* entry = name == QLatin1String("Form2") ? "About" : "DataPlateLocation";
        window_->findChild<QAction*>(QString::fromLatin1(entry))->trigger();
        // The window is looked up by its object name once the menu entry has run.
        return platewise::testing::open_window(name);
    }
    QWidget* about_with_link_focused() {
        QWidget* about = window_named(QStringLiteral("Form2"));
        // Gives nullptr when the About window does not open or never becomes active; whether the
        // link holds the focus is left for the caller to check.
        if (!about || !QTest::qWaitForWindowActive(about))
            return nullptr;
        return about;
    }
    QAccessibleInterface* accessible(QWidget* window, const QString& control) {
        // An empty control name means the window itself; a name that matches no child gives
        // nullptr instead of an interface.
        QObject* object = control.isEmpty() ? window : window->findChild<QObject*>(control);
        return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    }
};

void AccessibilityTest::controls_say_what_they_are_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // empty: the window itself
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description"); // a part of it; empty: none
    QTest::addColumn<bool>("focusable");

    // The description defaults to empty, which the test reads as "no description at all", and
    // focusable defaults to false.
    const auto row = [](const char* tag, const char* window, const char* control,
                        QAccessible::Role role, const QString& name, const char* description = "",
                        bool focusable = false) {
        QTest::newRow(tag) << QString::fromLatin1(window) << QString::fromLatin1(control) << role
                           << name << QString::fromLatin1(description) << focusable;
    };
    // Turns Latin-1 literals into the QString names the rows take, so that website() and QString()
    // can sit in the same column.
    const auto text = [](const char* latin1) {
        return QString::fromLatin1(latin1);
    };

    row("main window", "Form1", "", QAccessible::Window, text("Platewise (For 1990-1996 Cars)"));
    row("Text1", "Form1", "Text1", QAccessible::EditableText,
        text("Enter Your Nissan 300ZX VIN  (Example : JN1RZ24S0LX000001)"), "", true);
    row("Command2", "Form1", "Command2", QAccessible::Button, text("Get VIN Info"), "", true);
    row("Text2", "Form1", "Text2", QAccessible::EditableText,
        text("Enter Your Nissan 300ZX Model  (Example : KRLGZ32JASU)"), "", true);
    row("Command1", "Form1", "Command1", QAccessible::Button, text("Get Model Info"), "", true);
    row("Frame1", "Form1", "Frame1", QAccessible::Grouping,
        text("Vehicle Identification Number Information"));
    // A plain line is named by its own text, colon included.
    row("Label11", "Form1", "Label11", QAccessible::StaticText, text("Manufacturer :"));

    // The code cells: static text named by the piece they show, so that an empty cell says
    // nothing, never its frame's title or its field (the line beside it names the field).
    for (const char* cell : {"Label1", "Label10", "Label22", "Label27", "Label25"})
        row(cell, "Form1", cell, QAccessible::StaticText, QString());

    // The "*" markers, by what they mean.
    row("Label23", "Form1", "Label23", QAccessible::StaticText, text("May be left blank"), "roof");
    row("Label33", "Form1", "Label33", QAccessible::StaticText, text("May be left blank"),
        "seat type");
    row("Label43", "Form1", "Label43", QAccessible::StaticText, text("May be left blank"),
        "transmission");
    row("Label42", "Form1", "Label42", QAccessible::StaticText, text("May be left blank"),
        "engine type");
    row("Label24", "Form1", "Label24", QAccessible::StaticText,
        text("Marker of positions that may be left blank"), "beside the rows");

    // The About and data plate windows report the Dialog role, while the main window reports
    // Window.
    row("About window", "Form2", "", QAccessible::Dialog, text("About"));
    row("About Label1", "Form2", "Label1", QAccessible::StaticText,
        text("Platewise (For 1990-1996 Cars)"));
    // The web address is the only row with the Link role and the only focusable row of the About
    // window.
    row("web address", "Form2", "Label4", QAccessible::Link, platewise::testing::website(), "",
        true);
    row("Click my website", "Form2", "Label5", QAccessible::StaticText,
        text("Click my website :)"));

    row("data plate window", "Form3", "", QAccessible::Dialog, text("Data Plate Location"));
    // The photographs are tab stops, so that keyboard users hear what they show.
    row("Picture2", "Form3", "Picture2", QAccessible::Graphic, text("Engine bay photograph"),
        "circled in yellow", true);
    row("Picture1", "Form3", "Picture1", QAccessible::Graphic, text("Data plate photograph"),
        "VIN is outlined in blue", true);
    row("data plate Label1", "Form3", "Label1", QAccessible::StaticText,
        text("In the picture to the left, the data plate is circled in yellow. It is located in "
             "front of the left radiator support bracket."));
}

void AccessibilityTest::controls_say_what_they_are() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(bool, focusable);
    // Opens the row's window first, through its menu entry unless it is the main window.
    QWidget* shown = window_named(window);
    QVERIFY(shown);
    QAccessibleInterface* face = accessible(shown, control);
    QVERIFY(face);
    QCOMPARE(face->role(), role);
    QCOMPARE(face->text(QAccessible::Name), name);
    // An empty description column demands an empty Description; a non-empty one need only be
    // contained in it, so the rest of the text may differ.
    if (description.isEmpty())
        QCOMPARE(face->text(QAccessible::Description), QString());
    else
        QVERIFY2(face->text(QAccessible::Description).contains(description),
                 qPrintable(face->text(QAccessible::Description)));
    // Focusability is checked for controls only, never for a window itself.
    if (!control.isEmpty())
        QCOMPARE(bool(face->state().focusable), focusable);
}

void AccessibilityTest::code_cells_read_their_piece_as_name_and_value_data() {
    QTest::addColumn<QString>("vin");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("value");
    // With no VIN the lookup is skipped and the cell is read as the window opens.
    QTest::newRow("before a lookup") << QString() << "Label1"
                                     << "";
    // For JN1RZ24S0LX000001, Label1 holds the first three characters, "JN1", and Label10 the last
    // six, "000001".
    QTest::newRow("manufacturer") << "JN1RZ24S0LX000001"
                                  << "Label1"
                                  << "JN1";
    QTest::newRow("serial number") << "JN1RZ24S0LX000001"
                                   << "Label10"
                                   << "000001";
    // A five-character VIN is too short to reach Label5's piece, so that cell stays empty.
    QTest::newRow("short VIN leaves it empty") << "JN1RZ"
                                               << "Label5"
                                               << "";
}

void AccessibilityTest::code_cells_read_their_piece_as_name_and_value() {
    QFETCH(QString, vin);
    QFETCH(QString, cell);
    QFETCH(QString, value);
    // A lookup is the VIN typed into Text1 followed by a click on Command2.
    if (!vin.isEmpty()) {
        window_->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(vin);
        QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Command2")),
                          Qt::LeftButton);
    }
    QAccessibleInterface* face = accessible(window_.get(), cell);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Value), value);
    // And as its text, which screen readers on Linux read through the text interface.
    QAccessibleTextInterface* text = face->textInterface();
    QVERIFY(text);
    // The text interface must count as many characters as the value has, and reading all of them
    // must give the value itself.
    QCOMPARE(text->characterCount(), value.size());
    QCOMPARE(text->text(0, text->characterCount()), value);
    // Its name is the piece too: empty while the cell is empty.
    QCOMPARE(face->text(QAccessible::Name), value);
}

// Each time a widget inside the watched one is shown (which Qt tells screen readers as the
// object being shown), what it then says: its role and name.
class ShownWatch : public QObject {
    Q_OBJECT

public:
    // One record per Show event: the widget, and the role and name its accessible interface gave
    // at that moment.
    struct Shown {
        QWidget* widget;
        QAccessible::Role role;
        QString name;
    };

    // Filters the watched widget and every widget already below it, at any depth.
    explicit ShownWatch(QWidget* watched) : watched_(watched) {
        watched->installEventFilter(this);
        for (QWidget* child : watched->findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    // Records in the order the Show events arrived.
    QList<Shown> shown;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // A widget added straight to the watched one is filtered from then on, so an announcer
        // created after the watch starts is still seen; widgets added deeper later are not.
        if (object == watched_ && event->type() == QEvent::ChildAdded) {
            if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
                child->installEventFilter(this);
        } else if (object != watched_ && event->type() == QEvent::Show) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
            // NoRole and an empty name are recorded for a widget without an accessible interface.
            shown.append({static_cast<QWidget*>(object), face ? face->role() : QAccessible::NoRole,
                          face ? face->text(QAccessible::Name) : QString()});
        }
        // Returning false lets every event go on to its receiver, so watching changes nothing in
        // the window.
        return false;
    }

private:
    // Only compared against once the constructor is done; the watch does not own it.
    QWidget* watched_;
};

void AccessibilityTest::results_are_announced_where_the_focus_stays_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("presses");
    // Each row gives the text box and the code typed into it, the button pressed, the frame that
    // shows the result, the heading word of the announcement and the number of presses.
    QTest::newRow("VIN") << "Text1"
                         << "JN1RZ24S0LX000001"
                         << "Command2"
                         << "Frame1"
                         << "VIN" << 1;
    QTest::newRow("model number") << "Text2"
                                  << "KRLGZ32JASU"
                                  << "Command1"
                                  << "Frame2"
                                  << "Model number" << 1;
    // The same result again is said again: the user pressed for it.
    QTest::newRow("same VIN twice") << "Text1"
                                    << "JN1RZ24S0LX000001"
                                    << "Command2"
                                    << "Frame1"
                                    << "VIN" << 2;
}

void AccessibilityTest::results_are_announced_where_the_focus_stays() {
    QFETCH(QString, box);
    QFETCH(QString, code);
    QFETCH(QString, button);
    QFETCH(QString, frame);
    QFETCH(QString, heading);
    QFETCH(int, presses);
    auto* frame_widget = window_->findChild<QWidget*>(frame);
    QVERIFY(frame_widget);
    // The frame's look before the lookup, used below to prove that the lookup changed it.
    const QImage before = frame_widget->grab().toImage();

    // The watch starts before the lookup so that each announcer's Show event is caught.
    ShownWatch watch(frame_widget);
    window_->findChild<QLineEdit*>(box)->setText(code);
    auto* pressed = window_->findChild<QPushButton*>(button);
    // The focus lands on the button as if by Tab, and Space presses it, so the lookup runs the way
    // a keyboard user runs it.
    pressed->setFocus(Qt::TabFocusReason);
    for (int press = 0; press < presses; ++press)
        QTest::keyClick(pressed, Qt::Key_Space);

    // The result, headed by the code, as the frame's lines show it.
    QString result = heading + QLatin1Char(' ') + code + QLatin1Char('\n');
    // Only the frame's direct children are taken, in child order, and only labels whose text holds
    // " :", such as a "Manufacturer : ..." line; each is followed by a newline after the first
    // line, "VIN JN1RZ24S0LX000001\n" for the VIN row.
    for (QObject* child : frame_widget->children()) {
        const auto* line = qobject_cast<QLabel*>(child);
        if (line && line->text().contains(QLatin1String(" :")))
            result += line->text() + QLatin1Char('\n');
    }
    // Shows with other roles, such as lines and cells appearing, are left out.
    QList<ShownWatch::Shown> notifications;
    for (const ShownWatch::Shown& shown : watch.shown)
        if (shown.role == QAccessible::Notification)
            notifications << shown;
    // One announcement per press, so the same result twice is announced twice.
    QCOMPARE(notifications.size(), presses);
    for (const ShownWatch::Shown& notification : notifications) {
        QCOMPARE(notification.name, result);
        // Inside the frame it speaks for, where it takes no room and no focus.
        QWidget* announcer = notification.widget;
        QCOMPARE(announcer->parentWidget(), frame_widget);
        QVERIFY(announcer->isVisible());
        // An empty geometry means the announcer covers no pixel of the frame.
        QVERIFY(announcer->geometry().isEmpty());
        QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    }
    // The announcement must not take the focus away from the pressed button.
    QCOMPARE(QApplication::focusWidget(), pressed);

    // The frame looks as it would without it: only its lines and cells changed.
    const QImage after = frame_widget->grab().toImage();
    // Hiding the first announcer must leave the frame's picture as it was, which shows that the
    // announcer draws nothing.
    notifications.front().widget->hide();
    QCOMPARE(frame_widget->grab().toImage(), after);
    // The frame must still differ from its look before the lookup, so the lines and cells were
    // filled.
    QVERIFY(after != before);
}

void AccessibilityTest::screen_readers_walk_the_reading_order_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("model"); // typed and looked up first; empty: none
    QTest::addColumn<QString>("vin");
    QTest::addColumn<QStringList>("some_read"); // some of what is read, in this order
    const QStringList main_window{
        "Label100: Enter Your Nissan 300ZX VIN  (Example : JN1RZ24S0LX000001)",
        "Text1: Enter Your Nissan 300ZX VIN  (Example : JN1RZ24S0LX000001)",
        "Command2: Get VIN Info", "Frame1: Vehicle Identification Number Information"};
    // Each entry is a control's object name, a colon and what is read for it.
    QTest::newRow("main window as it opens") << "Form1" << QString() << QString() << main_window;
    // Each row's cell, then its line; an empty cell says nothing before its line.
    QTest::newRow("main window after both lookups")
        << "Form1"
        << "KRLGZ32JASU"
        << "JN1RZ"
        << (QStringList{
               "Label1: JN1", "Label11: Manufacturer : Nissan Passenger Vehicle",
               "Label5: ", "Label15: Body Type :", "Frame2: Vehicle Model Number Information",
               "Label24: Marker of positions that may be left blank"});
    QTest::newRow("About") << "Form2" << QString() << QString()
                           << QStringList{"Label1: Platewise (For 1990-1996 Cars)",
                                          "Label4: " + platewise::testing::website(),
                                          "Label5: Click my website :)"};
    QTest::newRow("data plate") << "Form3" << QString() << QString()
                                << QStringList{"Picture1: Data plate photograph",
                                               "Picture2: Engine bay photograph"};
}

void AccessibilityTest::screen_readers_walk_the_reading_order() {
    QFETCH(QString, window);
    QFETCH(QString, model);
    QFETCH(QString, vin);
    QFETCH(QStringList, some_read);
    // The model lookup runs before the VIN lookup, and a row's empty code skips its lookup, so the
    // rows for windows as they open run none.
    for (const auto& [box, button, typed] :
         {std::tuple{"Text2", "Command1", model}, std::tuple{"Text1", "Command2", vin}}) {
        if (typed.isEmpty())
            continue;
        window_->findChild<QLineEdit*>(QLatin1String(box))->setText(typed);
        QTest::mouseClick(window_->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }
    // Opened only after the lookups, so the main window's cells are already filled whichever
    // window is walked.
    QWidget* shown = window_named(window);
    QVERIFY(shown);
    // The description that matches the window: "Form1" the main window, "Form2" the About window,
    // any other the data plate window.
    const platewise::WindowDescription& description =
        window == QLatin1String("Form1")   ? platewise::main_window_description
        : window == QLatin1String("Form2") ? platewise::about_window_description
                                           : platewise::data_plate_window_description;

    const QStringList walked = platewise::testing::walked_reading(shown, description);
    // The walk must read exactly what the description expects for this window in its current
    // state.
    QCOMPARE(walked, platewise::testing::expected_reading(shown, description));
    // Every control once, and the names are the ones a person hears.
    QCOMPARE(walked.size(), qsizetype(description.controls.size()));
    qsizetype from = 0;
    for (const QString& read : some_read) {
        // Each entry is searched from the index where the one before it was found, so the entries
        // must appear in the listed order, with other readings allowed in between.
        from = walked.indexOf(read, from);
        QVERIFY2(from >= 0, qPrintable(read));
    }
}

void AccessibilityTest::link_is_pressed_by_keyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("opened");
    // Return, keypad Enter and Space each open the address once; Tab and A open nothing.
    QTest::newRow("Enter") << int(Qt::Key_Return) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << 1;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0;
    QTest::newRow("A") << int(Qt::Key_A) << 0;
}

void AccessibilityTest::link_is_pressed_by_keyboard() {
    QFETCH(int, key);
    QFETCH(int, opened);
    QWidget* about = about_with_link_focused();
    QVERIFY(about);
    // The link is the About window's one stop for Tab, where the focus is when it opens.
    auto* link = about->findChild<platewise::LinkLabel*>(QStringLiteral("Label4"));
    // The link holds the focus as soon as the window is active, before any key is pressed.
    QCOMPARE(QApplication::focusWidget(), link);
    // Tab sent to the window leaves the focus on the link, its only stop.
    QTest::keyClick(about, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);

    DesktopStandIn desktop;
    // Key_Enter is the keypad's key, so it is sent with KeypadModifier, as a real keypad press
    // would carry it.
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(link, Qt::Key(key), keypad);
    QCOMPARE(desktop.opened.size(), opened);
    // Whatever was opened must be the build's address.
    for (const QUrl& address : desktop.opened)
        QCOMPARE(address, QUrl(platewise::testing::website()));
}

void AccessibilityTest::link_shows_its_focus_mark_at_once_data() {
    QTest::addColumn<QString>("opened_by");
    QTest::newRow("Alt+A") << QStringLiteral("Alt+A");
    QTest::newRow("menu entry") << QStringLiteral("About");
    QTest::newRow("window shown by the program") << QStringLiteral("show");
}

void AccessibilityTest::link_shows_its_focus_mark_at_once() {
    QFETCH(QString, opened_by);
    QWidget* about = nullptr;
    if (opened_by == QLatin1String("Alt+A")) {
        // Alt+A sent to the main window must open the About window as its menu entry does.
        QTest::keyClick(window_.get(), Qt::Key_A, Qt::AltModifier);
        about = platewise::testing::open_window(QStringLiteral("Form2"));
    } else if (opened_by == QLatin1String("About")) {
        about = window_named(QStringLiteral("Form2"));
    } else {
        // Opened, closed, and shown again by the program rather than by the user.
        about = window_named(QStringLiteral("Form2"));
        QVERIFY(about);
        about->hide();
        about->show();
    }
    QVERIFY(about);
    // The focus is checked only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(about));
    auto* link = about->findChild<platewise::LinkLabel*>(QStringLiteral("Label4"));
    QVERIFY(link->hasFocus());

    // No key has been pressed in the window yet, and the mark is there: around the text and
    // inside the box, in a colour that stands out from the button face.
    const QImage focused = link->grab().toImage();
    const QColor face = link->palette().color(QPalette::Button);
    // Counts the columns whose top or bottom pixel differs from the button face colour; with a
    // text 120 pixels wide, at least 60 such columns are needed, so a mark around only part of the
    // text fails.
    int marked = 0;
    for (int x = 0; x < focused.width(); ++x)
        if (QColor(focused.pixel(x, 0)) != face ||
            QColor(focused.pixel(x, focused.height() - 1)) != face)
            ++marked;
    QVERIFY2(marked >= link->fontMetrics().horizontalAdvance(link->text()) / 2,
             qPrintable(QString::number(marked)));

    // Without the focus, the label looks like any other.
    link->clearFocus();
    const QImage unfocused = link->grab().toImage();
    QVERIFY(unfocused != focused);
    for (int x = 0; x < unfocused.width(); ++x)
        QCOMPARE(QColor(unfocused.pixel(x, 0)), face);
}

void AccessibilityTest::link_is_pressed_through_its_action() {
    QWidget* about = window_named(QStringLiteral("Form2"));
    QVERIFY(about);
    QAccessibleInterface* face = accessible(about, QStringLiteral("Label4"));
    QVERIFY(face && face->actionInterface());
    // Press must be the only action the link offers.
    QCOMPARE(face->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    DesktopStandIn desktop;
    // Pressing through the accessibility interface must open the build's address exactly once, as
    // a click does.
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl(platewise::testing::website())});
}

int main(int argc, char** argv) {
    // The program's application object is made before the test object and stays alive through the
    // whole qExec run.
    platewise::Application app(argc, argv);
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
