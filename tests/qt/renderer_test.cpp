// Every window and every control of every window, read back from the real widgets and from
// what Qt's accessibility hands screen readers, against its description: a control added
// to a description is checked here without a new line of test code.

#include "qt/accessibility.hpp"
#include "qt/application.hpp"
#include "qt/main_window.hpp"
#include "qt/program_resource.hpp"
#include "screens/program_descriptions.hpp"
#include "screens/shown_window.hpp"
#include "shown_window_reader.hpp"
#include "window_test.hpp"

#include "desktop_stand_in.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

using platewise::ControlDescription;
using platewise::ControlKind;
using platewise::MainWindow;
using platewise::WindowDescription;

namespace {

// Builds the QString from the view's pointer and length, so the view does not need to end in a
// null, and the UTF-8 names and captions of the descriptions compare equal to Qt's object names
// and texts.
QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The description's box is in twips; from_twips turns it into the pixel rectangle that widget
// geometry is compared against, so a twips-to-pixels rounding difference shows up as a failed
// comparison.
QRect pixels(const platewise::TwipsBox& box) {
    return platewise::testing::from_twips(box.left, box.top, box.width, box.height);
}

// The widget class that shows each kind of control.
const char* widget_class(ControlKind kind) {
    // Maps each ControlKind to the class name that metaObject()->className() reports. Three kinds
    // (label, description_line, legend_marker) share QLabel, so the table can go from kind to
    // class but not back; shown_kind in shown_window_reader.hpp asks the description for that.
    static constexpr std::array<std::pair<ControlKind, const char*>, 9> classes{{
        {ControlKind::label, "QLabel"},
        {ControlKind::code_cell, "platewise::CodeCell"},
        {ControlKind::description_line, "QLabel"},
        {ControlKind::legend_marker, "QLabel"},
        {ControlKind::text_box, "QLineEdit"},
        {ControlKind::command_button, "platewise::CommandButton"},
        {ControlKind::frame, "QGroupBox"},
        {ControlKind::picture, "platewise::PictureBox"},
        {ControlKind::link, "platewise::LinkLabel"},
    }};
    for (const auto& [k, name] : classes) {
        if (k == kind)
            return name;
    }
    // A kind missing from the table gives "?", which matches no class name, so controls() fails
    // with both names printed instead of passing by chance.
    return "?";
}

// What a lookup is given to show something, and which frame shows it.
struct LookupExample {
    // Matched against ControlDescription::command to pick the example for the control being
    // pressed.
    platewise::ControlCommand command;
    // Selects the text boxes of the window whose entry equals this one; each gets the typed text.
    platewise::EntryBox entry;
    // The text put into those boxes before the press.
    const char* typed;
    // Selects the description lines whose result_frame equals this one; at least one must change
    // text after the press.
    platewise::ResultFrame frame;
};
// Only the two lookup commands have an example; commands() requires every other command to be
// open_website.
constexpr std::array<LookupExample, 2> lookup_examples{{
    {platewise::ControlCommand::look_up_vin, platewise::EntryBox::vin, "JN1RZ24S0LX000001",
     platewise::ResultFrame::vin},
    {platewise::ControlCommand::look_up_model_number, platewise::EntryBox::model_number,
     "KRLGZ32JASU", platewise::ResultFrame::model},
}};

// Compares against QApplication::palette(), so the expected colours follow whatever desktop
// palette the test runs under rather than fixed values.
void check_colours(const QWidget* widget, platewise::ControlColours colours) {
    const QPalette desktop = QApplication::palette();
    switch (colours) {
    case platewise::ControlColours::standard:
        // A standard control may not fill its own background; the exception is a widget with no
        // parent, so the same check serves a top-level window.
        QVERIFY(!widget->autoFillBackground() || !widget->parentWidget());
        QCOMPARE(widget->palette().color(QPalette::Window), desktop.color(QPalette::Window));
        QCOMPARE(widget->palette().color(QPalette::WindowText),
                 desktop.color(QPalette::WindowText));
        break;
    case platewise::ControlColours::button_face:
        QVERIFY(widget->autoFillBackground());
        QCOMPARE(widget->backgroundRole(), QPalette::Button);
        QCOMPARE(widget->foregroundRole(), QPalette::ButtonText);
        QCOMPARE(widget->palette().color(widget->backgroundRole()),
                 desktop.color(QPalette::Button));
        QCOMPARE(widget->palette().color(widget->foregroundRole()),
                 desktop.color(QPalette::ButtonText));
        break;
    // Only the background is checked here; the cell's text colour is not compared.
    case platewise::ControlColours::code_cell:
        QVERIFY(widget->autoFillBackground());
        QCOMPARE(widget->palette().color(QPalette::Window),
                 platewise::to_qcolor(platewise::main_window::code_cell_background));
        break;
    }
}

void check_font(const QWidget* widget, const platewise::DesignFont& font) {
    QCOMPARE(widget->font().family(), QStringLiteral("Platewise Sans"));
    // Design points become pixels at 96 per 72 points, rounded to nearest: 8 pt gives 10.67 and so
    // 11 px, 12 pt gives exactly 16 px.
    QCOMPARE(widget->font().pixelSize(), int(std::lround(font.points * 96 / 72)));
    QCOMPARE(widget->font().bold(), font.bold);
}

} // namespace

class RendererTest : public platewise::testing::WindowTest<MainWindow> {
    Q_OBJECT

private slots:
    void windows_data();
    void windows();
    void tab_order_data();
    void tab_order();
    void controls_data();
    void controls();
    void commands_data();
    void commands();

private:
    // The window of the description, open and active: the main window, or a secondary
    // window opened from its menu.
    QWidget* opened(const WindowDescription& description);
    // Returns null when the window does not open or become active, or when the name matches no
    // widget or more than one in the client area.
    QWidget* control(const WindowDescription& description, std::string_view name);
};

QWidget* RendererTest::opened(const WindowDescription& description) {
    QWidget* window = window_.get();
    // Any description other than the main and About windows is opened through the
    // "DataPlateLocation" menu action; a new secondary window needs its own entry here.
    if (&description != &platewise::main_window_description) {
        const char* entry =
            &description == &platewise::about_window_description ? "About" : "DataPlateLocation";
        window_->findChild<QAction*>(QString::fromLatin1(entry))->trigger();
        // Looks the opened window up by the description's name, so a window whose objectName
        // differs from it yields null.
        window = platewise::testing::open_window(qt_text(description.name));
    }
    if (!window)
        return nullptr;
    window->activateWindow();
    // Focus and keyboard tests need the window active; a window that never becomes active gives
    // null and the caller's QVERIFY fails.
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

QWidget* RendererTest::control(const WindowDescription& description, std::string_view name) {
    QWidget* window = opened(description);
    if (!window)
        return nullptr;
    // findChildren searches recursively, so controls inside a frame are found too; two widgets
    // with one name are reported as a failure rather than picking either.
    const QList<QWidget*> found =
        platewise::testing::client_area(window)->findChildren<QWidget*>(qt_text(name));
    return found.size() == 1 ? found.front() : nullptr;
}

// Each row carries an index into program_windows, and the row is named by the window's name so a
// failure names the window.
void RendererTest::windows_data() {
    QTest::addColumn<int>("window");
    for (std::size_t i = 0; i < platewise::program_windows.size(); ++i)
        QTest::newRow(qPrintable(qt_text(platewise::program_windows[i]->name))) << int(i);
}

void RendererTest::windows() {
    QFETCH(int, window);
    const WindowDescription& description = *platewise::program_windows[std::size_t(window)];
    QWidget* shown = opened(description);
    QVERIFY(shown);
    QWidget* client = platewise::testing::client_area(shown);

    QCOMPARE(shown->objectName(), qt_text(description.name));
    QCOMPARE(shown->windowTitle(), qt_text(description.title));
    QVERIFY(!shown->windowIcon().isNull());
    QVERIFY(!shown->parentWidget());
    // The client area at its place on the screen, at its size.
    QCOMPARE(QRect(client->mapToGlobal(QPoint(0, 0)), client->size()), pixels(description.client));
    check_font(shown, description.font);
    // For a button-face window only the background role is checked; check_colours would also
    // require autoFillBackground.
    if (description.background == platewise::ControlColours::button_face)
        QCOMPARE(shown->backgroundRole(), QPalette::Button);
    else
        check_colours(shown, description.background);

    const Qt::WindowFlags flags = shown->windowFlags();
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), description.frame.minimize_box);
    QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), description.frame.maximize_box);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // A fixed-size window has equal minimum and maximum sizes; any difference means the user can
    // resize it.
    QCOMPARE(shown->minimumSize() == shown->maximumSize(), !description.frame.resizable);

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(face);
    QCOMPARE(face->role(), platewise::qt_accessible_role(description.role));
    QCOMPARE(face->text(QAccessible::Name), qt_text(description.title));
}

void RendererTest::tab_order_data() {
    windows_data();
}

void RendererTest::tab_order() {
    QFETCH(int, window);
    const WindowDescription& description = *platewise::program_windows[std::size_t(window)];
    QWidget* shown = opened(description);
    QVERIFY(shown);

    // The tab stops in the order of their tab indexes; the first has the focus.
    std::vector<const ControlDescription*> stops;
    for (const ControlDescription& control : description.controls)
        if (control.tab_stop)
            stops.push_back(&control);
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto* a, const auto* b) { return a->tab_index < b->tab_index; });
    QStringList expected;
    for (const ControlDescription* control : stops)
        expected << qt_text(control->name);

    QStringList chain;
    // tab_stops starts from the focus widget, so the comparison also requires the first stop to be
    // the one focused on opening.
    for (const QWidget* stop : platewise::testing::tab_stops(shown))
        chain << stop->objectName();
    QCOMPARE(chain, expected);

    // And as the keys go: Tab runs through them and back to the first, Shift+Tab backwards.
    if (expected.isEmpty())
        return;
    QCOMPARE(QApplication::focusWidget()->objectName(), expected.front());
    QStringList tabbed;
    QStringList backtabbed;
    // From the first of N stops, N presses of Tab visit stops 2 to N and wrap to the first: stops
    // A, B, C give B, C, A.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabbed << QApplication::focusWidget()->objectName();
    }
    // After the loop above the focus is back on the first stop, so N presses of Shift+Tab visit C,
    // B, A; prepending turns that into A, B, C, equal to expected.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backtabbed.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(tabbed, expected.mid(1) + expected.mid(0, 1));
    QCOMPARE(backtabbed, expected);
}

// One row per control of every window, so a control added to any description gets its own row with
// no new test code.
void RendererTest::controls_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("control");
    for (std::size_t w = 0; w < platewise::program_windows.size(); ++w) {
        const WindowDescription& window = *platewise::program_windows[w];
        for (std::size_t c = 0; c < window.controls.size(); ++c)
            QTest::addRow("%s %s", qPrintable(qt_text(window.name)),
                          qPrintable(qt_text(window.controls[c].name)))
                << int(w) << int(c);
    }
}

void RendererTest::controls() {
    QFETCH(int, window);
    QFETCH(int, control);
    const WindowDescription& description = *platewise::program_windows[std::size_t(window)];
    const ControlDescription& described = description.controls[std::size_t(control)];
    // this-> is needed because the fetched int named control hides the member function.
    QWidget* widget = this->control(description, described.name);
    QVERIFY(widget);
    QWidget* client = platewise::testing::client_area(widget->window());

    // Its kind, its frame and its box on the client area.
    QCOMPARE(QLatin1StringView(widget->metaObject()->className()),
             QLatin1StringView(widget_class(described.kind)));
    QWidget* parent =
        described.parent.empty() ? client : client->findChild<QWidget*>(qt_text(described.parent));
    QCOMPARE(widget->parentWidget(), parent);
    QCOMPARE(QRect(widget->mapTo(client, QPoint(0, 0)), widget->size()),
             pixels(platewise::box_on_client_area(description, described)));

    // What it shows, and how.
    QCOMPARE(platewise::testing::shown_caption(widget), qt_text(described.caption));
    check_font(widget, described.font);
    check_colours(widget, described.colours);
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(label->wordWrap(), described.word_wrap);
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
    }

    // The focus: only the tab stops take it, and a mark shows it where the description
    // says so.
    if (!described.tab_stop) {
        QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
    } else {
        QCOMPARE(widget->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        // Grabbing without focus and then with Tab-reason focus shows whether anything is drawn
        // for the focus; images differ exactly when the description asks for a focus mark.
        widget->clearFocus();
        const QImage unfocused = widget->grab().toImage();
        // As when Tab brought it there: desktops show the focus to keyboard users.
        widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        widget->setFocus(Qt::TabFocusReason);
        QVERIFY(widget->hasFocus());
        const QImage focused = widget->grab().toImage();
        QCOMPARE(focused != unfocused, described.focus_mark);
    }

    // What screen readers are told.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face);
    QCOMPARE(face->role(), platewise::qt_accessible_role(described.accessible.role));
    // The expected name is worked out from the described caption, while controls() already
    // compared the widget's shown caption with that same caption.
    QCOMPARE(face->text(QAccessible::Name),
             qt_text(platewise::accessible_name(described, described.caption)));
    QCOMPARE(face->text(QAccessible::Description), qt_text(described.accessible.description));
    QCOMPARE(bool(face->state().focusable), described.tab_stop);
}

// Only controls with a command get a row; commands() then tells lookups from the website command.
void RendererTest::commands_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("control");
    for (std::size_t w = 0; w < platewise::program_windows.size(); ++w) {
        const WindowDescription& window = *platewise::program_windows[w];
        for (std::size_t c = 0; c < window.controls.size(); ++c)
            if (window.controls[c].command != platewise::ControlCommand::none)
                QTest::addRow("%s %s", qPrintable(qt_text(window.name)),
                              qPrintable(qt_text(window.controls[c].name)))
                    << int(w) << int(c);
    }
}

void RendererTest::commands() {
    // Pressing the control runs its command: a lookup fills its frame from its entry box,
    // the web address goes to the desktop's browser.
    QFETCH(int, window);
    QFETCH(int, control);
    const WindowDescription& description = *platewise::program_windows[std::size_t(window)];
    const ControlDescription& described = description.controls[std::size_t(control)];
    QWidget* widget = this->control(description, described.name);
    QVERIFY(widget);

    const LookupExample* lookup = nullptr;
    for (const LookupExample& example : lookup_examples)
        if (example.command == described.command)
            lookup = &example;
    QStringList lines_before;
    std::vector<QLabel*> lines;
    if (lookup) {
        for (const ControlDescription& other : description.controls) {
            // The cast result is used without a check: a text box here must be a QLineEdit found
            // by control().
            if (other.kind == ControlKind::text_box && other.entry == lookup->entry)
                qobject_cast<QLineEdit*>(this->control(description, other.name))
                    ->setText(QString::fromLatin1(lookup->typed));
            if (other.kind == ControlKind::description_line && other.result_frame == lookup->frame)
                lines.push_back(qobject_cast<QLabel*>(this->control(description, other.name)));
        }
        // With no description line in the lookup's frame, "the lines changed" would have nothing
        // to compare.
        QVERIFY(!lines.empty());
        for (const QLabel* line : lines)
            lines_before << line->text();
    }

    // Constructed before the press, so that its opened list holds whatever the press sends to the
    // desktop.
    DesktopStandIn desktop;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->click();
    else
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));

    if (lookup) {
        QStringList lines_after;
        for (const QLabel* line : lines)
            lines_after << line->text();
        // On failure the message lists the lines as they stand after the press, joined by '|'.
        QVERIFY2(lines_after != lines_before, qPrintable(lines_after.join(u'|')));
        // A lookup must not also open anything on the desktop.
        QVERIFY(desktop.opened.isEmpty());
    } else {
        QCOMPARE(described.command, platewise::ControlCommand::open_website);
        // The website control must open exactly one address, the one website() returns.
        QCOMPARE(desktop.opened, QList<QUrl>{QUrl(platewise::testing::website())});
    }
}

int main(int argc, char** argv) {
    // The application is created before the test object, so widgets, palette and fonts exist when
    // QTest runs the slots.
    platewise::Application app(argc, argv);
    RendererTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "renderer_test.moc"
