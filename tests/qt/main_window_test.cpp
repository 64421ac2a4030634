// The main window as it opens: every control, the focus, and what the keyboard does.

#include "qt/application.hpp"
#include "qt/code_cell.hpp"
#include "qt/main_window.hpp"
#include "shown_text.hpp"
#include "typing.hpp"
#include "window_icon_checks.hpp"
#include "window_test.hpp"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

using platewise::CodeCell;
using platewise::MainWindow;
using platewise::testing::from_twips;

// Each test works on window_, the main window WindowTest supplies, and on its named children.
class MainWindowTest : public platewise::testing::WindowTest<MainWindow> {
    Q_OBJECT

private slots:
    void window();
    void window_icon_data();
    void window_icon();
    void controls_data();
    void controls();
    void opens_with_focus_in_vin_box();
    void tab_order_data();
    void tab_order();
    void enter_and_escape_press_nothing_data();
    void enter_and_escape_press_nothing();
    void enter_and_space_press_the_focused_button_data();
    void enter_and_space_press_the_focused_button();
    void menus_use_the_program_font();
    void text_boxes_take_any_length();
    void nothing_moves_when_maximized();
    void shrinks_below_its_laid_out_size();
    void every_text_reaches_assistive_technology();

private:
    // Finds a descendant by object name and type; findChild gives null when no child matches both.
    template <class T = QWidget>
    T* control(const char* name) const {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }

    // The client area that holds the controls, inside the scroll area of the window.
    QWidget* client() const {
        // The central widget is a scroll area, and the widget inside it is the client area that
        // holds the controls.
        return qobject_cast<QScrollArea*>(window_->centralWidget())->widget();
    }
};

// Sizes in twips are divided by 15, which is 96 dots per inch: a 13020 × 5685 twip client is 868 ×
// 379 pixels, and its origin lies at 84, 174 on screen.
void MainWindowTest::window() {
    QCOMPARE(window_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Platewise (For 1990-1996 Cars)"));
    const QWidget* client = this->client();
    QCOMPARE(client->size(), QSize(13020 / 15, 5685 / 15));
    QCOMPARE(client->mapToGlobal(QPoint(0, 0)), QPoint(1260 / 15, 2610 / 15));
    // A resizable window: minimize, maximize and close are all offered.
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
}

// The 16-colour flag, and the desktop icon's images above 32 pixels.
void MainWindowTest::window_icon_data() {
    platewise::testing::window_icon_sizes_data();
}

void MainWindowTest::window_icon() {
    platewise::testing::check_window_icon(window_->windowIcon(),
                                          QStringLiteral(":/icons/japan_flag.ico"),
                                          QStringLiteral(":/icons/platewise-%1.png"));
}

void MainWindowTest::controls_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");

    // Each row is named by a control's object name, which controls looks up. Defaults are 8.25
    // points and not bold.
    const auto row = [](const char* name, const char* kind, const char* parent, QRect geometry,
                        const char* caption, double points = 8.25, bool bold = false) {
        QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(parent) << geometry
                            << QString::fromLatin1(caption) << points << bold;
    };

    // Placed on the window.
    row("Label100", "label", "client", from_twips(180, 495, 4695, 195),
        "Enter Your Nissan 300ZX VIN  (Example : JN1RZ24S0LX000001)");
    // Both text boxes use 9.75 points in bold; the other controls use the default.
    row("Text1", "text box", "client", from_twips(180, 855, 3840, 330), "", 9.75, true);
    row("Command2", "button", "client", from_twips(4545, 855, 1455, 330), "Get VIN Info");
    row("Frame1", "frame", "client", from_twips(180, 1305, 6180, 3750),
        "Vehicle Identification Number Information");
    row("Label21", "label", "client", from_twips(6660, 495, 4380, 195),
        "Enter Your Nissan 300ZX Model  (Example : KRLGZ32JASU)");
    row("Text2", "text box", "client", from_twips(6660, 855, 3840, 330), "", 9.75, true);
    row("Command1", "button", "client", from_twips(10980, 855, 1455, 330), "Get Model Info");
    row("Frame2", "frame", "client", from_twips(6660, 1305, 6180, 3750),
        "Vehicle Model Number Information");

    // The VIN frame's rows.
    row("Label1", "code cell", "Frame1", from_twips(585, 495, 705, 195), "");
    row("Label11", "label", "Frame1", from_twips(1485, 495, 4005, 195), "Manufacturer :");
    // Rows lie 270 twips apart, 18 pixels; each code cell shares its y with the line beside it.
    row("Label2", "code cell", "Frame1", from_twips(585, 765, 705, 195), "");
    row("Label12", "label", "Frame1", from_twips(1485, 765, 4005, 195), "Engine Type :");
    row("Label3", "code cell", "Frame1", from_twips(585, 1035, 705, 195), "");
    row("Label13", "label", "Frame1", from_twips(1485, 1035, 4005, 195), "Vehicle Line :");
    row("Label4", "code cell", "Frame1", from_twips(585, 1305, 705, 195), "");
    row("Label14", "label", "Frame1", from_twips(1485, 1305, 4005, 195), "Model Change :");
    row("Label5", "code cell", "Frame1", from_twips(585, 1575, 705, 195), "");
    row("Label15", "label", "Frame1", from_twips(1485, 1575, 4005, 195), "Body Type :");
    row("Label6", "code cell", "Frame1", from_twips(585, 1845, 705, 195), "");
    row("Label16", "label", "Frame1", from_twips(1485, 1845, 4005, 195), "Restraint System :");
    row("Label7", "code cell", "Frame1", from_twips(585, 2115, 705, 195), "");
    row("Label17", "label", "Frame1", from_twips(1485, 2115, 4005, 195), "Check Digit :");
    row("Label8", "code cell", "Frame1", from_twips(585, 2385, 705, 195), "");
    row("Label18", "label", "Frame1", from_twips(1485, 2385, 4005, 195), "Model Year :");
    row("Label9", "code cell", "Frame1", from_twips(585, 2655, 705, 195), "");
    row("Label19", "label", "Frame1", from_twips(1485, 2655, 4005, 195), "Manufacturer Plant :");
    row("Label10", "code cell", "Frame1", from_twips(585, 2925, 705, 195), "");
    row("Label20", "label", "Frame1", from_twips(1485, 2925, 4005, 195), "Vehicle Serial Number :");

    // The model frame's rows, its legend markers and legend text.
    row("Label22", "code cell", "Frame2", from_twips(585, 495, 705, 195), "");
    row("Label34", "label", "Frame2", from_twips(1485, 495, 4005, 195), "Roof :");
    // The model frame's cells run Label22, then Label31 down to Label25, so the order of names
    // does not follow the order of rows.
    row("Label31", "code cell", "Frame2", from_twips(585, 765, 705, 195), "");
    row("Label35", "label", "Frame2", from_twips(1485, 765, 4005, 195), "Engine :");
    row("Label30", "code cell", "Frame2", from_twips(585, 1035, 705, 195), "");
    row("Label36", "label", "Frame2", from_twips(1485, 1035, 4005, 195), "Drive :");
    row("Label29", "code cell", "Frame2", from_twips(585, 1305, 705, 195), "");
    row("Label37", "label", "Frame2", from_twips(1485, 1305, 4005, 195), "Seat Type :");
    row("Label28", "code cell", "Frame2", from_twips(585, 1575, 705, 195), "");
    row("Label38", "label", "Frame2", from_twips(1485, 1575, 4005, 195), "Trim :");
    row("Label27", "code cell", "Frame2", from_twips(585, 1845, 705, 195), "");
    row("Label39", "label", "Frame2", from_twips(1485, 1845, 4005, 195), "Transmission Type :");
    row("Label26", "code cell", "Frame2", from_twips(585, 2115, 705, 195), "");
    row("Label40", "label", "Frame2", from_twips(1485, 2115, 4005, 195), "Engine Type :");
    row("Label25", "code cell", "Frame2", from_twips(585, 2385, 705, 195), "");
    row("Label41", "label", "Frame2", from_twips(1485, 2385, 4005, 195), "Country :");
    // The legend markers use 18 points, which is 24 pixels at 96 dots per inch.
    row("Label23", "label", "Frame2", from_twips(360, 450, 195, 285), "*", 18);
    row("Label33", "label", "Frame2", from_twips(360, 1260, 195, 285), "*", 18);
    row("Label43", "label", "Frame2", from_twips(360, 1800, 195, 285), "*", 18);
    row("Label42", "label", "Frame2", from_twips(360, 2070, 195, 285), "*", 18);
    row("Label24", "label", "Frame2", from_twips(765, 2970, 195, 285), "*", 18);
    // The only label that wraps; controls checks word wrap as true for Label32 alone.
    row("Label32", "label", "Frame2", from_twips(1080, 2745, 4020, 780),
        "Indicates the position may be left blank. The correct information will still be "
        "displayed. Model numbers may be between 8 and 11 characters depending on the vehicle "
        "model.");
}

void MainWindowTest::controls() {
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(double, points);
    QFETCH(bool, bold);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // findChildren searches all descendants, so a count of one also proves the name is unique in
    // the window.
    const QList<QWidget*> found = window_->findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QWidget* widget = found.front();

    // "client" stands for the scroll area's widget; any other parent is looked up by its object
    // name.
    const QWidget* expected_parent =
        parent == QLatin1String("client") ? client() : control(parent.toLatin1().constData());
    QCOMPARE(widget->parentWidget(), expected_parent);
    QCOMPARE(widget->geometry(), geometry);

    // Fonts: points at 96 dots per inch, in the program's stand-in for MS Sans Serif.
    QCOMPARE(widget->font().pixelSize(), qRound(points * 96 / 72));
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(widget->font().family(), QStringLiteral("Platewise Sans"));

    const QColor window_text = QApplication::palette().color(QPalette::WindowText);
    if (kind == QLatin1String("code cell")) {
        // Its text colour, alignment and borderless look: code_cell_test.
        auto* cell = qobject_cast<CodeCell*>(widget);
        QVERIFY(cell);
        QCOMPARE(cell->text(), caption);
        QVERIFY(cell->autoFillBackground());
        // A fixed colour, not a palette role, so it does not follow the desktop's colours.
        QCOMPARE(cell->palette().color(QPalette::Window), QColor(255, 224, 192));
    } else if (kind == QLatin1String("label")) {
        auto* label = qobject_cast<QLabel*>(widget);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        // Plain labels take their colours from the application palette.
        QCOMPARE(label->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Window));
        QCOMPARE(label->palette().color(QPalette::WindowText), window_text);
        QCOMPARE(label->wordWrap(), name == QLatin1String("Label32"));
    } else if (kind == QLatin1String("text box")) {
        auto* box = qobject_cast<QLineEdit*>(widget);
        QVERIFY(box);
        QCOMPARE(box->text(), caption);
        // 1 << 24 is 16777216 characters, far above QLineEdit's default.
        QVERIFY(box->maxLength() > 1 << 24);
    } else if (kind == QLatin1String("button")) {
        auto* button = qobject_cast<QPushButton*>(widget);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        // Neither button is a default button, so Enter in a text box presses neither of them (see
        // enter_and_escape_press_nothing).
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    } else {
        auto* frame = qobject_cast<QGroupBox*>(widget);
        QVERIFY(frame);
        QCOMPARE(frame->title(), caption);
    }
}

void MainWindowTest::opens_with_focus_in_vin_box() {
    QCOMPARE(QApplication::focusWidget(), control("Text1"));
}

// Starting from Text1, Tab cycles through the four stops and comes back to Command2; Shift+Tab
// goes round the other way.
void MainWindowTest::tab_order_data() {
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("Tab") << false
                         << QStringList{"Command2", "Command1", "Text2", "Text1", "Command2"};
    QTest::newRow("Shift+Tab") << true
                               << QStringList{"Text2", "Command1", "Command2", "Text1", "Text2"};
}

void MainWindowTest::tab_order() {
    QFETCH(bool, backwards);
    QFETCH(QStringList, stops);
    for (const QString& stop : stops) {
        // The key goes to whatever has the focus now, as it would from a keyboard; Backtab is sent
        // with Shift held.
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), stop);
    }
}

void MainWindowTest::enter_and_escape_press_nothing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter in Text1") << "Text1" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in Text1") << "Text1" << int(Qt::Key_Enter);
    QTest::newRow("Esc in Text1") << "Text1" << int(Qt::Key_Escape);
    QTest::newRow("Enter in Text2") << "Text2" << int(Qt::Key_Return);
    QTest::newRow("Esc in Text2") << "Text2" << int(Qt::Key_Escape);
}

void MainWindowTest::enter_and_escape_press_nothing() {
    QFETCH(QString, box);
    QFETCH(int, key);
    QSignalSpy vin_clicks(control<QPushButton>("Command2"), &QPushButton::clicked);
    QSignalSpy model_clicks(control<QPushButton>("Command1"), &QPushButton::clicked);
    auto* edit = control<QLineEdit>(box.toLatin1().constData());
    edit->setFocus();
    // Text is typed into the box first, so a key that pressed a button would have something to
    // look up.
    QTest::keyClicks(edit, QStringLiteral("JN1RZ24S0LX000001"));
    QTest::keyClick(edit, Qt::Key(key));
    QCOMPARE(vin_clicks.size(), 0);
    QCOMPARE(model_clicks.size(), 0);
    // Empty code cells show that no lookup ran.
    QCOMPARE(platewise::testing::shown_text(control("Label1")), QString());
    QCOMPARE(platewise::testing::shown_text(control("Label22")), QString());
    QVERIFY(window_->isVisible());
}

void MainWindowTest::enter_and_space_press_the_focused_button_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("decoded"); // the first line of the button's frame
    QTest::newRow("Enter on Command2") << "Command2" << int(Qt::Key_Return) << "Label11";
    QTest::newRow("keypad Enter on Command2") << "Command2" << int(Qt::Key_Enter) << "Label11";
    QTest::newRow("Space on Command2") << "Command2" << int(Qt::Key_Space) << "Label11";
    QTest::newRow("Enter on Command1") << "Command1" << int(Qt::Key_Return) << "Label34";
    QTest::newRow("Space on Command1") << "Command1" << int(Qt::Key_Space) << "Label34";
}

void MainWindowTest::enter_and_space_press_the_focused_button() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, decoded);
    // Both boxes are filled, so either button has a number to decode.
    control<QLineEdit>("Text1")->setText(QStringLiteral("JN1RZ24S0LX000001"));
    control<QLineEdit>("Text2")->setText(QStringLiteral("KRLGZ32JASU"));
    auto* pressed = control<QPushButton>(button.toLatin1().constData());
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    pressed->setFocus(Qt::TabFocusReason);
    // A keypad Enter carries the keypad modifier, as it does when it comes from a real keyboard.
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(pressed, Qt::Key(key), keypad);
    QCOMPARE(clicks.size(), 1);
    // A decoded line has text after its colon: "Roof :" becomes "Roof : T-Bar Roof", and only the
    // decoded form contains " : ".
    QVERIFY(control<QLabel>(decoded.toLatin1().constData())->text().contains(QLatin1String(" : ")));
    // Pressing it changes nothing of its look: it is not made a default button.
    QVERIFY(!pressed->isDefault());
    QVERIFY(!pressed->autoDefault());
}

void MainWindowTest::menus_use_the_program_font() {
    const QFont bar_font = window_->menuBar()->font();
    QCOMPARE(bar_font.family(), QStringLiteral("Platewise Sans"));
    QList<const QMenu*> menus;
    for (const QAction* title : window_->menuBar()->actions())
        if (title->menu())
            menus << title->menu();
    QCOMPARE(menus.size(), 2);
    // A drop-down menu is a window of its own, which takes the desktop's menu font
    // unless it is given the program's.
    QVERIFY(QApplication::font("QMenu") != bar_font);
    for (const QMenu* menu : menus)
        QCOMPARE(menu->font(), bar_font);
}

void MainWindowTest::text_boxes_take_any_length() {
    // Far beyond QLineEdit's default limit of 32767 characters.
    const QString long_text(100000, QLatin1Char('Z'));
    for (const char* name : {"Text1", "Text2"}) {
        auto* box = control<QLineEdit>(name);
        box->setFocus();
        // insert puts the bulk text in at once; typing is used only for the characters that
        // follow.
        box->insert(long_text);
        platewise::testing::type_text(box, QStringLiteral("é😀"));
        // "é" is one UTF-16 unit and the emoji two, a surrogate pair, so the length grows by 3.
        QCOMPARE(box->text().size(), long_text.size() + 3);
    }
}

void MainWindowTest::nothing_moves_when_maximized() {
    QList<QRect> before;
    // Every descendant of the client area, with its geometry recorded in the same order.
    const QList<QWidget*> all = client()->findChildren<QWidget*>();
    for (const QWidget* w : all)
        before << w->geometry();
    const QPoint client_corner = client()->mapTo(window_.get(), QPoint(0, 0));
    // Checked both maximized and at an explicit size larger than the laid-out one.
    window_->showMaximized();
    QApplication::processEvents();
    window_->resize(1600, 1000);
    QApplication::processEvents();
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(all[i]->geometry(), before[i]);
    // The client area stays at the window's top left instead of being centred or stretched.
    QCOMPARE(client()->mapTo(window_.get(), QPoint(0, 0)), client_corner);
}

void MainWindowTest::shrinks_below_its_laid_out_size() {
    // The standard resizable frame: the window can be made smaller than its client area's
    // laid-out size; the controls stay where they are on the client area, which scrolls.
    QList<QRect> before;
    const QList<QWidget*> all = client()->findChildren<QWidget*>();
    for (const QWidget* w : all)
        before << w->geometry();
    // Smaller than the client area's laid-out size of 868 × 379.
    window_->resize(300, 200);
    QApplication::processEvents();
    QCOMPARE(window_->size(), QSize(300, 200));
    // The scroll area fits inside the window, so the client area scrolls instead of shrinking.
    QVERIFY(window_->centralWidget()->width() <= 300);
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(all[i]->geometry(), before[i]);
}

void MainWindowTest::every_text_reaches_assistive_technology() {
    // Each label's current text and each control's name, after a lookup changed them.
    control<QLineEdit>("Text1")->setText(QStringLiteral("JN1RZ24S0LX000001"));
    // The lookup changes the VIN lines, so the names checked are the new texts, not the captions
    // as designed.
    QTest::mouseClick(control("Command2"), Qt::LeftButton);
    const QList<QLabel*> labels = window_->findChildren<QLabel*>();
    // controls_data lists 26 plain labels: two prompts, ten VIN lines, eight model lines, five
    // legend markers and the legend text.
    QVERIFY(labels.size() >= 26);
    for (QLabel* label : labels) {
        // The legend markers are named by what they mean: accessibility_test.
        if (label->text() == QLatin1String("*"))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), label->text());
    }
    // The text boxes are named by the prompt above them, and the buttons and frames by their own
    // captions.
    const QList<std::pair<const char*, const char*>> names{
        {"Text1", "Enter Your Nissan 300ZX VIN  (Example : JN1RZ24S0LX000001)"},
        {"Text2", "Enter Your Nissan 300ZX Model  (Example : KRLGZ32JASU)"},
        {"Command2", "Get VIN Info"},
        {"Command1", "Get Model Info"},
        {"Frame1", "Vehicle Identification Number Information"},
        {"Frame2", "Vehicle Model Number Information"},
    };
    for (const auto& [name, text] : names) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control(name));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromLatin1(text));
    }
}

int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
