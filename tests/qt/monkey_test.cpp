// A monkey at the keyboard: thousands of random user actions on the real main window, from
// a fixed seed so that a failure can be replayed. It types and pastes random text (empty, a
// megabyte, accented letters, emoji, control characters, direction marks, surrogates that
// lost their partners), moves the cursor, clears the boxes, presses both buttons, opens and
// closes both secondary windows and finally chooses Exit.
//
// After every lookup it checks the frame against the text in the box at the time of the
// click: each VIN code cell holds exactly the characters of its field's positions (counted
// as code points, by Qt's own reading of the box), each description line its bare caption or
// a text its field's table holds (the serial line: the prefix and the cell), and exactly the
// one the rules give; each model cell is empty or one of its row's letters and each model
// line one of its row's texts, again exactly the rules' finding. The other frame must not
// move.

#include "decoding/model_number.hpp"
#include "decoding/vin.hpp"
#include "qt/application.hpp"
#include "qt/main_window.hpp"
#include "shown_text.hpp"
#include "typing.hpp"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

using platewise::MainWindow;

namespace {

constexpr std::uint32_t seed = 20240521;
constexpr int action_count = 3000;
// Steps at which a whole megabyte is pasted, looked up and cleared again: into Text1, then
// into Text2. Each costs Qt a fraction of a second to lay the text out.
constexpr int megabyte_into_vin_box = 1000;
constexpr int megabyte_into_model_box = 2000;
// Typed text beyond this length is cleared first, so that the boxes stay quick to edit.
constexpr int longest_kept_text = 200;

// The VIN frame, field by field.
struct VinRow {
    const char* cell;
    const char* line;
    const char* bare_caption;
    int start; // 1-based, in characters
    int length;
};
constexpr std::array<VinRow, 10> vin_rows{{
    {"Label1", "Label11", "Manufacturer :", 1, 3},
    {"Label2", "Label12", "Engine Type :", 4, 1},
    {"Label3", "Label13", "Vehicle Line :", 5, 1},
    {"Label4", "Label14", "Model Change :", 6, 1},
    {"Label5", "Label15", "Body Type :", 7, 1},
    {"Label6", "Label16", "Restraint System :", 8, 1},
    {"Label7", "Label17", "Check Digit :", 9, 1},
    {"Label8", "Label18", "Model Year :", 10, 1},
    {"Label9", "Label19", "Manufacturer Plant :", 11, 1},
    {"Label10", "Label20", "Vehicle Serial Number :", 12, 6},
}};

// The model frame from top to bottom, with everything each row can show after a lookup.
struct ModelOutcome {
    const char* cell;
    const char* line;
};
struct ModelRow {
    const char* cell;
    const char* line;
    const char* bare_caption;
    std::optional<platewise::ModelFinding> platewise::ModelFindings::*finding;
    std::array<std::optional<ModelOutcome>, 3> outcomes;
};
const std::array<ModelRow, 8> model_rows{{
    {"Label22",
     "Label34",
     "Roof :",
     &platewise::ModelFindings::roof,
     {{{{"K", "Roof : T-Bar Roof"}}, {{"", "Roof : Standard"}}}}},
    {"Label31",
     "Label35",
     "Engine :",
     &platewise::ModelFindings::engine,
     {{{{"R", "Engine : VG30DE"}}}}},
    {"Label30",
     "Label36",
     "Drive :",
     &platewise::ModelFindings::drive,
     {{{{"L", "Drive : Left Hand Drive"}}, {{"R", "Drive : Right Hand Drive"}}}}},
    {"Label29",
     "Label37",
     "Seat Type :",
     &platewise::ModelFindings::seats,
     {{{{"G", "Seats : 2+2"}}, {{"", "Seats : 2 Seater"}}}}},
    {"Label28",
     "Label38",
     "Trim :",
     &platewise::ModelFindings::trim,
     {{{{"J", "Trim : Cloth"}}, {{"X", "Trim : Leather"}}}}},
    {"Label27",
     "Label39",
     "Transmission :",
     &platewise::ModelFindings::transmission,
     {{{{"A", "Transmission Type : Automatic"}}, {{"", "Transmission Type : Manual"}}}}},
    {"Label26",
     "Label40",
     "Engine Type :",
     &platewise::ModelFindings::engine_type,
     {{{{"S", "Engine Type : Twin Turbo"}}, {{"", "Engine Type : Non-Turbo"}}}}},
    {"Label25",
     "Label41",
     "Country :",
     &platewise::ModelFindings::country,
     {{{{"U", "Country : Non-California, USA"}},
       {{"V", "Country : California, USA"}},
       {{"N", "Country : Canada"}}}}},
}};

QString utf16(const char* text) {
    return QString::fromUtf8(text);
}

QString utf16(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The first `count` characters of a text as Qt reads it (a surrogate without its partner
// reads as U+FFFD), as code points.
QList<uint> leading_code_points(const QString& text, int count) {
    // `count` characters take at most twice as many UTF-16 units.
    QList<uint> code_points = text.left(2 * count).toUcs4();
    if (code_points.size() > count)
        code_points.resize(count);
    return code_points;
}

QString from_code_points(const QList<uint>& code_points, qsizetype from, qsizetype count) {
    if (from >= code_points.size())
        return {};
    const QList<uint> part = code_points.mid(from, count);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(part.constData()), part.size());
}

// The kinds of character a user can type or paste, one entry per character.
const QStringList plain{"J", "N", "1", "R", "Z", "2", "4", "S", "0", "L", "X", "K", "G", "A",
                        "U", "V", "j", "n", "r", "z", "s", "l", "x", "k", "g", "a", "u", "v",
                        "c", "h", "6", "7", "9", "y", "t", "m", " ", "-", "?", "*", "%"};
const QStringList foreign{"É", "ü", "ß", "Ä", "ı", "İ", "ﬀ", "Ж", "λ", "漢", "字", "ｊ"};
const QStringList emoji{QString::fromUcs4(U"\U0001F697"), QString::fromUcs4(U"\U0001F600"),
                        QString::fromUcs4(U"\U0001F1EF\U0001F1F5"),
                        QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467")};
const QStringList control{QString(QChar(0)), "\u0001", "\t",     "\n",     "\r",     "\u001B",
                          "\u007F",          "\u0085", "\u00AD", "\uFEFF", "\uFFFF", "\u0301"};
const QStringList direction{"\u200E", "\u200F", "\u202A", "\u202B", "\u202E",
                            "\u2066", "\u2069", "א",      "ש",      "ع"};
const QStringList broken{QString(QChar(char16_t{0xD83D})), QString(QChar(char16_t{0xDE97})),
                         QString(QChar(char16_t{0xDBFF})), QString(QChar(char16_t{0xDC00}))};

class Monkey {
public:
    explicit Monkey(MainWindow* window) : window_(window) {}

    // A number from 0 to n - 1. The engine's output is fixed by the standard; the
    // reduction is ours, so a seed gives the same actions with every library.
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
    bool one_in(int n) { return below(n) == 0; }

    QString random_text() {
        switch (below(8)) {
        case 0:
            return {};
        case 1:
            return mutated(QStringLiteral("JN1RZ24S0LX000001"));
        case 2:
            return mutated(QStringLiteral("KRLGZ32JASU"));
        default:
            break;
        }
        QString text;
        const int length = below(26);
        for (int i = 0; i < length; ++i)
            text += random_character();
        return text;
    }

    QString random_character() {
        const int kind = below(20);
        const QStringList& pool = kind < 10   ? plain
                                  : kind < 13 ? foreign
                                  : kind < 15 ? emoji
                                  : kind < 17 ? control
                                  : kind < 19 ? direction
                                              : broken;
        return pool[below(static_cast<int>(pool.size()))];
    }

    // A worked example with a few characters replaced, inserted or removed.
    QString mutated(QString text) {
        const int changes = below(4);
        for (int i = 0; i < changes; ++i) {
            const auto at = static_cast<qsizetype>(below(static_cast<int>(text.size()) + 1));
            switch (below(3)) {
            case 0:
                text.insert(at, random_character());
                break;
            case 1:
                text.remove(at, 1);
                break;
            default:
                text.replace(at, 1, random_character());
                break;
            }
        }
        if (one_in(3))
            text = text.toLower();
        return text;
    }

    QLineEdit* box(const char* name) const { return window_->findChild<QLineEdit*>(name); }
    QLineEdit* random_box() { return box(one_in(2) ? "Text1" : "Text2"); }

    void clear(QLineEdit* box) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
    }

    void type_into(QLineEdit* box) {
        if (box->text().size() > longest_kept_text)
            clear(box);
        box->setFocus();
        if (one_in(3))
            QTest::keyClick(box, one_in(2) ? Qt::Key_Home : Qt::Key_Left);
        platewise::testing::type_text(box, random_text());
    }

    void paste_into(QLineEdit* box, const QString& text, bool replace) {
        if (box->text().size() > longest_kept_text)
            clear(box);
        box->setFocus();
        if (replace)
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    void erase_some(QLineEdit* box) {
        box->setFocus();
        const int keys = 1 + below(5);
        for (int i = 0; i < keys; ++i)
            QTest::keyClick(box, one_in(2) ? Qt::Key_Backspace : Qt::Key_Delete);
    }

    QString text_of(const char* label) const {
        return platewise::testing::shown_text(
            window_->findChild<QWidget*>(QString::fromLatin1(label)));
    }

    QStringList vin_frame() const {
        QStringList texts;
        for (const VinRow& row : vin_rows)
            texts << text_of(row.cell) << text_of(row.line);
        return texts;
    }

    QStringList model_frame() const {
        QStringList texts;
        for (const ModelRow& row : model_rows)
            texts << text_of(row.cell) << text_of(row.line);
        return texts;
    }

    // Presses "Get VIN Info" and checks both frames; empty when all is well.
    QString look_up_vin() {
        const QString typed = box("Text1")->text();
        const QStringList model_before = model_frame();
        QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Command2")),
                          Qt::LeftButton);
        if (model_frame() != model_before)
            return QStringLiteral("the VIN lookup changed the model frame");

        const QList<uint> read = leading_code_points(typed, 17);
        const std::string vin = from_code_points(read, 0, read.size()).toStdString();
        for (int field = 1; field <= 10; ++field) {
            const VinRow& row = vin_rows[static_cast<std::size_t>(field - 1)];
            const QString cell = text_of(row.cell);
            const QString line = text_of(row.line);
            const QString piece = from_code_points(read, row.start - 1, row.length);
            if (cell != piece)
                return QStringLiteral("%1 shows \"%2\", not the piece \"%3\"")
                    .arg(row.cell, cell, piece);

            bool possible = line == utf16(row.bare_caption);
            if (field == 10)
                possible = possible || line == utf16(platewise::serial_prefix) + cell;
            for (const platewise::VinCode& code : platewise::vin_code_table(field))
                possible = possible || line == utf16(code.text);
            if (!possible)
                return QStringLiteral("%1 shows \"%2\", which no rule gives").arg(row.line, line);

            // An empty piece leaves the emptied cell as it is, so no hook runs for it.
            const auto result = piece.isEmpty()
                                    ? std::nullopt
                                    : platewise::decode_vin_cell(field, piece.toStdString(), vin);
            const QString expected = result ? utf16(*result) : utf16(row.bare_caption);
            if (line != expected)
                return QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(row.line, line, expected);
        }
        return {};
    }

    // Presses "Get Model Info" and checks both frames; empty when all is well.
    QString look_up_model_number() {
        const QString typed = box("Text2")->text();
        const QStringList vin_before = vin_frame();
        QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        if (vin_frame() != vin_before)
            return QStringLiteral("the model lookup changed the VIN frame");

        const QList<uint> read = leading_code_points(typed, 11);
        const platewise::ModelFindings findings =
            platewise::decode_model_number(from_code_points(read, 0, read.size()).toStdString());
        for (const ModelRow& row : model_rows) {
            const QString cell = text_of(row.cell);
            const QString line = text_of(row.line);
            bool possible = cell.isEmpty() && line == utf16(row.bare_caption);
            for (const auto& outcome : row.outcomes)
                possible = possible || (outcome && cell == utf16(outcome->cell) &&
                                        line == utf16(outcome->line));
            if (!possible)
                return QStringLiteral("%1 and %2 show \"%3\" and \"%4\", which no rule gives")
                    .arg(row.cell, row.line, cell, line);

            const auto& finding = findings.*row.finding;
            const QString expected_cell = finding ? utf16(finding->cell) : QString();
            const QString expected_line = finding ? utf16(finding->line) : utf16(row.bare_caption);
            if (cell != expected_cell || line != expected_line)
                return QStringLiteral("%1 and %2 show \"%3\" and \"%4\", not \"%5\" and \"%6\"")
                    .arg(row.cell, row.line, cell, line, expected_cell, expected_line);
        }
        return {};
    }

    void open(const char* command) {
        window_->findChild<QAction*>(QString::fromLatin1(command))->trigger();
    }

    static QWidgetList open_windows(const QString& name) {
        QWidgetList found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == name && widget->isVisible())
                found << widget;
        return found;
    }

    void close_one(const QString& name) {
        const QWidgetList open = open_windows(name);
        if (!open.isEmpty())
            open.front()->close();
    }

private:
    MainWindow* window_;
    std::mt19937 engine_{seed};
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void random_actions_then_exit();
};

void MonkeyTest::random_actions_then_exit() {
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Monkey monkey(&window);
    int lookups = 0;

    for (int step = 0; step < action_count; ++step) {
        const QString where = QStringLiteral("step %1 of seed %2: ").arg(step).arg(seed);
        QString fault;
        if (step == megabyte_into_vin_box || step == megabyte_into_model_box) {
            const bool vin = step == megabyte_into_vin_box;
            QLineEdit* box = monkey.box(vin ? "Text1" : "Text2");
            QString huge = monkey.random_text();
            huge.append(QString((1 << 20) - huge.size(), QLatin1Char(vin ? '7' : 'v')));
            monkey.paste_into(box, huge, true);
            QVERIFY2(box->text() == huge,
                     qPrintable(where + "the pasted megabyte is not all there"));
            fault = vin ? monkey.look_up_vin() : monkey.look_up_model_number();
            monkey.clear(box);
            ++lookups;
        } else {
            switch (monkey.below(16)) {
            case 0:
            case 1:
            case 2:
                monkey.type_into(monkey.random_box());
                break;
            case 3:
            case 4:
                monkey.paste_into(monkey.random_box(), monkey.random_text(), monkey.one_in(2));
                break;
            case 5:
                monkey.erase_some(monkey.random_box());
                break;
            case 6:
                monkey.clear(monkey.random_box());
                break;
            case 7:
            case 8:
            case 9:
                fault = monkey.look_up_vin();
                ++lookups;
                break;
            case 10:
            case 11:
            case 12:
                fault = monkey.look_up_model_number();
                ++lookups;
                break;
            case 13:
                monkey.open(monkey.one_in(2)   ? "About"
                            : monkey.one_in(2) ? "DataPlateLocation"
                                               : "VINMode");
                break;
            case 14:
                monkey.close_one(monkey.one_in(2) ? QStringLiteral("Form2")
                                                  : QStringLiteral("Form3"));
                break;
            default:
                // Let Qt paint, and delete the windows that were closed.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                break;
            }
        }
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        QVERIFY2(Monkey::open_windows(QStringLiteral("Form2")).size() <= 1,
                 qPrintable(where + "two About windows"));
        QVERIFY2(Monkey::open_windows(QStringLiteral("Form3")).size() <= 1,
                 qPrintable(where + "two data plate windows"));
        QVERIFY2(window.isVisible(), qPrintable(where + "the main window went away"));
        QCoreApplication::processEvents();
    }
    QVERIFY(lookups > action_count / 3);

    monkey.open("About");
    monkey.open("DataPlateLocation");
    window.findChild<QAction*>(QStringLiteral("Exit"))->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!window.isVisible());
    QVERIFY(Monkey::open_windows(QStringLiteral("Form2")).isEmpty());
    QVERIFY(Monkey::open_windows(QStringLiteral("Form3")).isEmpty());
}

int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "monkey_test.moc"
