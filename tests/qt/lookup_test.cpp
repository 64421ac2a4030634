// Both lookups, driven as a user drives them: typing into the entry box, then a click.

#include "qt/application.hpp"
#include "qt/main_window.hpp"
#include "shown_text.hpp"
#include "typing.hpp"
#include "window_test.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using platewise::MainWindow;
using platewise::testing::type_text;

namespace {

// The ten code cells of the VIN frame, top to bottom, in the same order as the lines they sit
// beside.
const QStringList vin_cells{"Label1", "Label2", "Label3", "Label4", "Label5",
                            "Label6", "Label7", "Label8", "Label9", "Label10"};
const QStringList vin_lines{"Label11", "Label12", "Label13", "Label14", "Label15",
                            "Label16", "Label17", "Label18", "Label19", "Label20"};
// What the VIN lines show when a lookup finds nothing for them: the caption alone, with no space
// after the colon.
const QStringList vin_bare{
    "Manufacturer :",       "Engine Type :",          "Vehicle Line :", "Model Change :",
    "Body Type :",          "Restraint System :",     "Check Digit :",  "Model Year :",
    "Manufacturer Plant :", "Vehicle Serial Number :"};
// The lines decoded from the example VIN JN1RZ24S0LX000001; most rows below start from these and
// change a few.
const QStringList example_vin_lines{"Manufacturer : Nissan Passenger Vehicle",
                                    "Engine Type : VG30DE",
                                    "Vehicle Line : Nissan 300ZX",
                                    "Model Change : Z32",
                                    "Body Type : 2 Seater",
                                    "Restraint System : Standard",
                                    "Check Digit : 0",
                                    "Model Year : 1990",
                                    "Manufacturer Plant : Hiratsuka",
                                    "Vehicle Serial Number : 000001"};

// The model frame from top to bottom.
const QStringList model_cells =
    platewise::testing::model_row_names(&platewise::testing::ModelRowNames::code_cell);
const QStringList model_lines =
    platewise::testing::model_row_names(&platewise::testing::ModelRowNames::description_line);
// The example model number KRLGZ32JASU without its "Z32": one letter per cell, from the roof row
// down.
const QStringList example_model_cells{"K", "R", "L", "G", "J", "A", "S", "U"};
const QStringList example_model_lines{"Roof : T-Bar Roof",
                                      "Engine : VG30DE",
                                      "Drive : Left Hand Drive",
                                      "Seats : 2+2",
                                      "Trim : Cloth",
                                      "Transmission Type : Automatic",
                                      "Engine Type : Twin Turbo",
                                      "Country : Non-California, USA"};

// The example lines with some replaced: {index, text}.
QStringList with(QStringList lines, const QList<std::pair<int, QString>>& changes) {
    // The list arrives by value, so the shared example lists are never changed; each index must
    // lie within the list.
    for (const auto& [index, text] : changes)
        lines[index] = text;
    return lines;
}

} // namespace

// Drives window_, the main window that WindowTest supplies, only through its boxes and buttons.
class LookupTest : public platewise::testing::WindowTest<MainWindow> {
    Q_OBJECT

private slots:
    // QTest runs vin_lookup once for each row added here, and model_lookup likewise for
    // model_lookup_data.
    void vin_lookup_data();
    void vin_lookup();
    void model_lookup_data();
    void model_lookup();
    void model_frame_opens_with_design_captions();
    void lookups_leave_the_other_frame_and_the_boxes_alone();

private:
    // Reads what the named widget shows through shown_text, whichever kind of widget it is.
    QString text_of(const QString& name) const {
        return platewise::testing::shown_text(window_->findChild<QWidget*>(name));
    }
    // Keeps the order of the names, so a list compares position by position with an expected list.
    QStringList texts_of(const QStringList& names) const {
        QStringList texts;
        for (const QString& name : names)
            texts << text_of(name);
        return texts;
    }
    // Replaces the box's text by typing, as a user would, and presses the button.
    void type_and_click(const char* box_name, const QString& text, const char* button_name) {
        auto* box = window_->findChild<QLineEdit*>(QString::fromLatin1(box_name));
        box->setFocus();
        // Select all, then delete: every lookup starts from an empty box. Without this, the second
        // VIN of a row would be typed after the first.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        type_text(box, text);
        // Checks the typing before the click, so a wrong box text fails here rather than as a
        // wrong lookup.
        QCOMPARE(box->text(), text);
        QTest::mouseClick(window_->findChild<QPushButton*>(QString::fromLatin1(button_name)),
                          Qt::LeftButton);
    }
};

void LookupTest::vin_lookup_data() {
    QTest::addColumn<QStringList>("vins"); // typed and looked up one after another
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("lines");

    // The VIN is cut by position: characters 1 to 3, then one character for each of positions 4 to
    // 11, then the rest from position 12 as the serial.
    const QStringList example_cells{"JN1", "R", "Z", "2", "4", "S", "0", "L", "X", "000001"};
    QTest::newRow("example") << QStringList{"JN1RZ24S0LX000001"} << example_cells
                             << example_vin_lines;
    // The cells keep the case as typed, the lines still decode, and the serial line repeats the
    // typed serial.
    QTest::newRow("lower case") << QStringList{"jn1rz24s0lx00000a"}
                                << QStringList{"jn1", "r", "z", "2", "4",
                                               "s",   "0", "l", "x", "00000a"}
                                << with(example_vin_lines, {{9, "Vehicle Serial Number : 00000a"}});
    QTest::newRow("twice the same") << QStringList{"JN1RZ24S0LX000001", "JN1RZ24S0LX000001"}
                                    << example_cells << example_vin_lines;
    // Nothing typed: every cell is empty and every line is bare.
    QTest::newRow("empty") << QStringList{""} << QStringList(10, QString()) << vin_bare;
    // A later empty lookup clears everything the full VIN had filled in.
    QTest::newRow("empty after a full VIN")
        << QStringList{"JN1RZ24S0LX000001", ""} << QStringList(10, QString()) << vin_bare;
    // Only positions 1 to 5 exist: the cells "JN1", "R" and "Z" fill, and only their three lines
    // decode.
    QTest::newRow("five characters")
        << QStringList{"JN1RZ"} << QStringList{"JN1", "R", "Z", "", "", "", "", "", "", ""}
        << (example_vin_lines.mid(0, 3) + vin_bare.mid(3));
    // Cells from position 6 onward that the full VIN filled are emptied, not kept.
    QTest::newRow("short after a full VIN")
        << QStringList{"JN1RZ24S0LX000001", "JN1RZ"}
        << QStringList{"JN1", "R", "Z", "", "", "", "", "", "", ""}
        << (example_vin_lines.mid(0, 3) + vin_bare.mid(3));
    // No serial: its cell is empty and its line has no trailing space.
    QTest::newRow("eleven characters: no serial")
        << QStringList{"JN1RZ24S0LX"}
        << QStringList{"JN1", "R", "Z", "2", "4", "S", "0", "L", "X", ""}
        << with(example_vin_lines, {{9, "Vehicle Serial Number :"}});
    // The serial is whatever stands from position 12 on, here three characters.
    QTest::newRow("fourteen characters: short serial")
        << QStringList{"JN1RZ24S0LX123"}
        << QStringList{"JN1", "R", "Z", "2", "4", "S", "0", "L", "X", "123"}
        << with(example_vin_lines, {{9, "Vehicle Serial Number : 123"}});
    // Characters after position 17 are ignored.
    QTest::newRow("longer than 17")
        << QStringList{"JN1RZ24S0LX000001JUNK"} << example_cells << example_vin_lines;
    // The blank is not trimmed, so every cell shifts by one: " JN", "1", … and a serial of the six
    // characters from position 12, "X00000", which drops the final "1". Only the serial line shows
    // a value.
    QTest::newRow("leading blank")
        << QStringList{" JN1RZ24S0LX000001"}
        << QStringList{" JN", "1", "R", "Z", "2", "4", "S", "0", "L", "X00000"}
        << QStringList{"Manufacturer :",       "Engine Type :",
                       "Vehicle Line :",       "Model Change :",
                       "Body Type :",          "Restraint System :",
                       "Check Digit :",        "Model Year :",
                       "Manufacturer Plant :", "Vehicle Serial Number : X00000"};
    // A body type with no known meaning leaves just that line bare; the other lines still decode.
    QTest::newRow("unknown body type")
        << QStringList{"JN1RZ25S0LX000001"}
        << QStringList{"JN1", "R", "Z", "2", "5", "S", "0", "L", "X", "000001"}
        << with(example_vin_lines, {{4, "Body Type :"}});
    // The check digit line shows whatever digit stands in position 9; nothing else changes.
    QTest::newRow("wrong check digit")
        << QStringList{"JN1RZ24S5LX000001"}
        << QStringList{"JN1", "R", "Z", "2", "4", "S", "5", "L", "X", "000001"}
        << with(example_vin_lines, {{6, "Check Digit : 5"}});
    QTest::newRow("twin turbo 2+2 air bag 1996")
        << QStringList{"JN1CZ26H8TX500123"}
        << QStringList{"JN1", "C", "Z", "2", "6", "H", "8", "T", "X", "500123"}
        << with(example_vin_lines, {{1, "Engine Type : VG30DETT"},
                                    {4, "Body Type : 2+2 Seater"},
                                    {5, "Restraint System : Air Bag"},
                                    {6, "Check Digit : 8"},
                                    {7, "Model Year : 1996"},
                                    {9, "Vehicle Serial Number : 500123"}});
    // Positions count characters: "É" takes one position, so the other cells line up as in the
    // example. "ÉN1" gives no manufacturer, and the serial keeps its "ü".
    QTest::newRow("non-ASCII counts characters")
        << QStringList{"ÉN1RZ24S0LX00000ü"}
        << QStringList{"ÉN1", "R", "Z", "2", "4", "S", "0", "L", "X", "00000ü"}
        << with(example_vin_lines, {{0, "Manufacturer :"}, {9, "Vehicle Serial Number : 00000ü"}});
}

// The VINs are looked up one after another in the same window, and only the final state is
// compared.
void LookupTest::vin_lookup() {
    QFETCH(QStringList, vins);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, lines);
    for (const QString& vin : vins)
        type_and_click("Text1", vin, "Command2");
    QCOMPARE(texts_of(vin_cells), cells);
    QCOMPARE(texts_of(vin_lines), lines);
}

void LookupTest::model_lookup_data() {
    QTest::addColumn<QStringList>("numbers"); // typed and looked up one after another
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("example") << QStringList{"KRLGZ32JASU"} << example_model_cells
                             << example_model_lines;
    // Unlike the VIN cells, the model cells come out in upper case for a number typed in lower
    // case.
    QTest::newRow("lower case") << QStringList{"krlgz32jasu"} << example_model_cells
                                << example_model_lines;
    QTest::newRow("twice the same")
        << QStringList{"KRLGZ32JASU", "KRLGZ32JASU"} << example_model_cells << example_model_lines;
    // The extra "VN" after eleven characters changes nothing.
    QTest::newRow("longer than eleven")
        << QStringList{"KRLGZ32JASUVN"} << example_model_cells << example_model_lines;
    // Even with nothing typed, the trim cell shows "X" and several lines show values instead of
    // bare captions.
    const QStringList empty_cells{"", "", "", "", "X", "", "", ""};
    const QStringList empty_lines{
        "Roof : Standard",         "Engine :",       "Drive :",
        "Seats : 2 Seater",        "Trim : Leather", "Transmission Type : Manual",
        "Engine Type : Non-Turbo", "Country :"};
    QTest::newRow("empty") << QStringList{""} << empty_cells << empty_lines;
    QTest::newRow("empty after the example")
        << QStringList{"KRLGZ32JASU", ""} << empty_cells << empty_lines;
    // The eight-character number RLZ32JSU: the roof, seats and transmission cells stay empty, and
    // their lines show the same values as for an empty number.
    const QStringList short_cells{"", "R", "L", "", "J", "", "S", "U"};
    const QStringList short_lines{"Roof : Standard",
                                  "Engine : VG30DE",
                                  "Drive : Left Hand Drive",
                                  "Seats : 2 Seater",
                                  "Trim : Cloth",
                                  "Transmission Type : Manual",
                                  "Engine Type : Twin Turbo",
                                  "Country : Non-California, USA"};
    QTest::newRow("eight characters") << QStringList{"RLZ32JSU"} << short_cells << short_lines;
    QTest::newRow("eight characters after the example")
        << QStringList{"KRLGZ32JASU", "RLZ32JSU"} << short_cells << short_lines;
    // A second "A" leaves the transmission cell empty and its line bare, and the trim becomes "X"
    // and leather.
    QTest::newRow("two a: no transmission finding")
        << QStringList{"KRLGZ32AASU"} << QStringList{"K", "R", "L", "G", "X", "", "S", "U"}
        << with(example_model_lines, {{4, "Trim : Leather"}, {5, "Transmission :"}});
    QTest::newRow("two s: no engine type finding")
        << QStringList{"KRLGZ32JSSU"} << QStringList{"K", "R", "L", "G", "J", "", "", "U"}
        << with(example_model_lines, {{5, "Transmission Type : Manual"}, {6, "Engine Type :"}});
    QTest::newRow("right-hand drive, roof blank")
        << QStringList{"RRGZ32JASU"} << QStringList{"", "R", "R", "G", "J", "A", "S", "U"}
        << with(example_model_lines, {{0, "Roof : Standard"}, {2, "Drive : Right Hand Drive"}});
    // The blank is not trimmed and changes the whole result: only the drive and trim cells fill,
    // and most lines show the values an empty number gives.
    QTest::newRow("leading blank")
        << QStringList{" KRLGZ32JASU"} << QStringList{"", "", "R", "", "X", "", "", ""}
        << QStringList{"Roof : Standard",         "Engine :",       "Drive : Right Hand Drive",
                       "Seats : 2 Seater",        "Trim : Leather", "Transmission Type : Manual",
                       "Engine Type : Non-Turbo", "Country :"};
    // "V" as the last letter gives California; the blank seats and transmission rows show their
    // values for a blank.
    QTest::newRow("California, three blanks")
        << QStringList{"KRLZ32JV"} << QStringList{"K", "R", "L", "", "J", "", "", "V"}
        << with(example_model_lines, {{3, "Seats : 2 Seater"},
                                      {5, "Transmission Type : Manual"},
                                      {6, "Engine Type : Non-Turbo"},
                                      {7, "Country : California, USA"}});
    // A number holding both "N" and "U" shows Canada; the engine type cell stays empty.
    QTest::newRow("Canada wins over USA")
        << QStringList{"KRLGZ32JANU"} << QStringList{"K", "R", "L", "G", "J", "A", "", "N"}
        << with(example_model_lines, {{6, "Engine Type : Non-Turbo"}, {7, "Country : Canada"}});
}

void LookupTest::model_lookup() {
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, lines);
    for (const QString& number : numbers)
        type_and_click("Text2", number, "Command1");
    QCOMPARE(texts_of(model_cells), cells);
    QCOMPARE(texts_of(model_lines), lines);
}

// Before any lookup the lines show their captions as designed, including "Seat Type :", which a
// lookup replaces with a "Seats : …" line.
void LookupTest::model_frame_opens_with_design_captions() {
    QCOMPARE(texts_of(model_cells), QStringList(8, QString()));
    QCOMPARE(texts_of(model_lines),
             (QStringList{"Roof :", "Engine :", "Drive :", "Seat Type :", "Trim :",
                          "Transmission Type :", "Engine Type :", "Country :"}));
}

// The VIN lookup before the model lookup must not be cleared by it, and the short VIN lookup after
// it must not clear the model frame. Each box keeps its own typed text.
void LookupTest::lookups_leave_the_other_frame_and_the_boxes_alone() {
    type_and_click("Text1", QStringLiteral("JN1RZ24S0LX000001"), "Command2");
    type_and_click("Text2", QStringLiteral("KRLGZ32JASU"), "Command1");
    QCOMPARE(texts_of(vin_lines), example_vin_lines);
    type_and_click("Text1", QStringLiteral("jn1"), "Command2");
    QCOMPARE(texts_of(model_lines), example_model_lines);
    QCOMPARE(window_->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(),
             QStringLiteral("jn1"));
    QCOMPARE(window_->findChild<QLineEdit*>(QStringLiteral("Text2"))->text(),
             QStringLiteral("KRLGZ32JASU"));
}

// The application object must exist before the test object, so that its widgets can be built;
// qExec then runs every private slot.
int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    LookupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "lookup_test.moc"
