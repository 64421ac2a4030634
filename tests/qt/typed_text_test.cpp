// What the lookups read from their text boxes: the leading characters only, counted as code
// points, with a surrogate that has lost its partner shown as U+FFFD rather than as a
// character the user could have typed.

#include "qt/application.hpp"
#include "qt/main_window.hpp"
#include "qt/typed_text.hpp"
#include "shown_text.hpp"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using platewise::leading_characters;

namespace {

// A single code point outside the BMP, stored as two UTF-16 units, so a count taken in units
// rather than code points would cut it in half.
const QString car = QString::fromUcs4(U"\U0001F697"); // outside the BMP: two UTF-16 units
// A high and a low surrogate, each used on its own so that it has no partner next to it.
const QChar high{char16_t{0xD83D}};
const QChar low{char16_t{0xDE97}};
// What leading_characters is expected to write in place of each unpaired surrogate.
const QString replacement{QChar::ReplacementCharacter};

QString repeated(const QString& text, int times) {
    return text.repeated(times);
}

} // namespace

// Checks the counting function directly, then whole lookups in a shown main window.
class TypedTextTest : public QObject {
    Q_OBJECT

private slots:
    void first_characters_data();
    void first_characters();
    void lookups_data();
    void lookups();
};

// The count is in code points; the expected text is compared as UTF-8.
void TypedTextTest::first_characters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << 17 << QString();
    QTest::newRow("shorter than the count") << "JN1RZ" << 17 << "JN1RZ";
    QTest::newRow("longer: the first 17") << "JN1RZ24S0LX000001JUNK" << 17 << "JN1RZ24S0LX000001";
    QTest::newRow("none asked for") << "JN1" << 0 << QString();
    QTest::newRow("accented letters are one character each")
        << "ÉN1RZ24S0LX00000üÄ" << 17 << "ÉN1RZ24S0LX00000ü";
    QTest::newRow("characters outside the BMP count once")
        << repeated(car, 18) << 17 << repeated(car, 17);
    // 16 'A', the pair and 'B' make 19 UTF-16 units but 18 code points. The first 17 code points
    // end with the whole pair, not with its high half at unit 17.
    QTest::newRow("a pair in the last place is kept whole")
        << QString(16, QLatin1Char('A')) + car + "B" << 17 << QString(16, QLatin1Char('A')) + car;
    QTest::newRow("lone high surrogate")
        << "A" + QString(high) + "B" << 17 << "A" + replacement + "B";
    QTest::newRow("lone low surrogate") << QString(low) + "B" << 17 << replacement + "B";
    // A low surrogate before a high one is not a pair, so each becomes U+FFFD on its own.
    QTest::newRow("pair in the wrong order")
        << QString(low) + QString(high) << 17 << replacement + replacement;
    QTest::newRow("high surrogate at the end") << "AB" + QString(high) << 17 << "AB" + replacement;
    QTest::newRow("control characters and direction marks pass through")
        << QStringLiteral("\u0001\t\u200F\u202E\u0000x") << 17
        << QStringLiteral("\u0001\t\u200F\u202E\u0000x");
}

void TypedTextTest::first_characters() {
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, expected);
    // Comparing UTF-8 bytes means an unpaired surrogate that passed through unchanged would not
    // match the encoded U+FFFD.
    const std::string utf8 = leading_characters(text, static_cast<std::size_t>(count));
    // fromStdString takes the string's size, so the embedded NUL in the last row is compared too.
    QCOMPARE(QByteArray::fromStdString(utf8), expected.toUtf8());
}

// Pasted rather than typed: typing drops characters that are not printable, pasting keeps
// every one of them, as it does for a user.
void TypedTextTest::lookups_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("expected");

    const QStringList serial{"Label1", "Label10", "Label20"};
    QTest::newRow("VIN ending in a lone surrogate")
        << "Text1"
        << "Command2"
        << "JN1RZ24S0LX00000" + QString(high) << serial
        << QStringList{"JN1", "00000" + replacement, "Vehicle Serial Number : 00000" + replacement};
    // The replacement falls at the 11th character, before the six that the serial labels show, so
    // they show only "000001".
    QTest::newRow("VIN with a lone surrogate inside")
        << "Text1"
        << "Command2"
        << "JN1RZ24S0L" + QString(low) + "000001" << serial
        << QStringList{"JN1", "000001", "Vehicle Serial Number : 000001"};
    // Of the 1 << 20 trailing '7's, none is read. The 17th code point is the two-unit one, and it
    // ends the serial whole.
    QTest::newRow("1 MB VIN whose 17th character is outside the BMP")
        << "Text1"
        << "Command2"
        << "JN1RZ24S0LX00000" + car + QString(1 << 20, QLatin1Char('7')) << serial
        << QStringList{"JN1", "00000" + car, "Vehicle Serial Number : 00000" + car};
    const QStringList country{"Label25", "Label41", "Label34"};
    QTest::newRow("1 MB model number")
        << "Text2"
        << "Command1"
        << "KRLGZ32JASU" + QString(1 << 20, QLatin1Char('n')) << country
        << QStringList{"U", "Country : Non-California, USA", "Roof : T-Bar Roof"};
    // The unpaired surrogate takes the 11th place. The labels show an empty cell and the bare
    // "Country :" caption, while the roof finding is still written.
    QTest::newRow("model number with a lone surrogate in the country's place")
        << "Text2"
        << "Command1"
        << "KRLGZ32JAS" + QString(high) + "N" << country
        << QStringList{"", "Country :", "Roof : T-Bar Roof"};
}

void TypedTextTest::lookups() {
    QFETCH(QString, box);
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, expected);

    // A fresh window for each row, so no earlier lookup's labels remain.
    platewise::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* entry = window.findChild<QLineEdit*>(box);
    entry->setFocus();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    // Confirms the box holds exactly the pasted text before the lookup reads it.
    QCOMPARE(entry->text(), text);
    QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);

    QStringList shown;
    for (const QString& label : labels)
        shown << platewise::testing::shown_text(window.findChild<QWidget*>(label));
    QCOMPARE(shown, expected);
}

// The application object is created first, because the windows and the clipboard need it.
int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    TypedTextTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "typed_text_test.moc"
