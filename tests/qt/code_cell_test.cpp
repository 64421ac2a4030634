// The code cells: text that reads on the light orange under every desktop palette,
// pieces in right-to-left scripts at the left like any other, and no way to change a
// cell but through the lookups.

#include "qt/application.hpp"
#include "qt/code_cell.hpp"
#include "qt/main_window.hpp"

#include "palettes.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QTest>

using platewise::CodeCell;
using platewise::MainWindow;

Q_DECLARE_METATYPE(QPalette)

namespace {

// The ten VIN cells and eight model cells, in the order the frames show them.
const QStringList all_cells{"Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",
                            "Label7",  "Label8",  "Label9",  "Label10", "Label22", "Label31",
                            "Label30", "Label29", "Label28", "Label27", "Label26", "Label25"};

// The leftmost column of a cell's image that holds ink of its text; -1 when none does.
int leftmost_ink(const QImage& cell) {
    const QRgb background = platewise::testing::background_of(cell, cell.rect());
    for (int x = 0; x < cell.width(); ++x)
        for (int y = 0; y < cell.height(); ++y)
            if ((cell.pixel(x, y) | 0xff000000u) != background)
                return x;
    return -1;
}

} // namespace

class CodeCellTest : public QObject {
    Q_OBJECT

private slots:
    void init() { original_ = QApplication::palette(); }
    void cleanup() {
        window_.reset();
        QApplication::setPalette(original_);
    }

    void text_reads_on_the_light_orange_data();
    void text_reads_on_the_light_orange();
    void right_to_left_pieces_start_at_the_left_data();
    void right_to_left_pieces_start_at_the_left();
    void only_the_lookups_write_a_cell();

private:
    void open_window() {
        window_ = std::make_unique<MainWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void look_up(const QString& vin, const QString& model_number) {
        window_->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(vin);
        window_->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(model_number);
        QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Command2")),
                          Qt::LeftButton);
        QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
    }
    CodeCell* cell(const QString& name) const { return window_->findChild<CodeCell*>(name); }

    QPalette original_;
    std::unique_ptr<MainWindow> window_;
};

void CodeCellTest::text_reads_on_the_light_orange_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("switched_while_open");
    QTest::addColumn<QColor>("ink"); // the text's colour in full strokes
    QTest::newRow("light") << QApplication::palette() << false << QColor(Qt::black);
    QTest::newRow("Adwaita dark") << platewise::testing::adwaita_dark() << false
                                  << QColor(Qt::black);
    QTest::newRow("qt6ct darker") << platewise::testing::qt6ct_darker() << false
                                  << QColor(Qt::black);
    QTest::newRow("darker while open")
        << platewise::testing::qt6ct_darker() << true << QColor(Qt::black);
    QPalette dark_red_text = QApplication::palette();
    dark_red_text.setColor(QPalette::WindowText, QColor(128, 0, 0));
    QTest::newRow("a light desktop's own colour") << dark_red_text << false << QColor(128, 0, 0);
}

void CodeCellTest::text_reads_on_the_light_orange() {
    QFETCH(QPalette, palette);
    QFETCH(bool, switched_while_open);
    QFETCH(QColor, ink);
    if (!switched_while_open)
        QApplication::setPalette(palette);
    open_window();
    look_up(QStringLiteral("JN1RZ24S0LX000001"), QStringLiteral("KRLGZ32JASU"));
    if (switched_while_open)
        QApplication::setPalette(palette);
    QCoreApplication::processEvents();

    const QImage shown = window_->grab().toImage();
    for (const QString& name : all_cells) {
        const CodeCell* code_cell = cell(name);
        QVERIFY(!code_cell->text().isEmpty());
        const QRect box(code_cell->mapTo(window_.get(), QPoint(0, 0)), code_cell->size());
        // Still the light orange, with text at least 4.5 times as light or as dark.
        QCOMPARE(QColor(platewise::testing::background_of(shown, box)), QColor(255, 224, 192));
        const double contrast = platewise::testing::text_contrast(shown, box);
        QVERIFY2(contrast >= 4.5, qPrintable(name + QStringLiteral(": %1").arg(contrast)));
        // In the expected colour: its strokes are that colour laid over the light orange.
        QVERIFY2(platewise::testing::is_ink_over(platewise::testing::most_contrasting(shown, box),
                                                 ink, QColor(255, 224, 192)),
                 qPrintable(name));
    }
}

void CodeCellTest::right_to_left_pieces_start_at_the_left_data() {
    QTest::addColumn<QString>("vin");
    QTest::addColumn<QString>("model_number");
    QTest::newRow("Latin") << "JN1RZ24S0LX000001"
                           << "KRLGZ32JASU";
    QTest::newRow("Hebrew") << QString::fromUtf8("אבגדהוזחטיכלמנסעפ")
                            << QString::fromUtf8("אבגדהוזחטיכ");
    QTest::newRow("Arabic") << QString::fromUtf8("ابتثجحخدذرزسشصضطظ")
                            << QString::fromUtf8("ابتثجحخدذرز");
    QTest::newRow("Hebrew after Latin")
        << QString::fromUtf8("JN1אבגדהוזחטיכלמנס") << QString::fromUtf8("KRLGZ32אבגד");
}

void CodeCellTest::right_to_left_pieces_start_at_the_left() {
    // The cells align left, as the original platform draws a label's text: a piece in
    // a right-to-left script starts at the cell's left edge too (its letters still run
    // right to left within it).
    QFETCH(QString, vin);
    QFETCH(QString, model_number);
    open_window();
    look_up(vin, model_number);
    for (const QString& name : all_cells) {
        CodeCell* code_cell = cell(name);
        if (code_cell->text().isEmpty())
            continue;
        const int left = leftmost_ink(code_cell->grab().toImage());
        QVERIFY2(left >= 0 && left <= 2,
                 qPrintable(
                     name +
                     QStringLiteral(" \"%1\" starts at x = %2").arg(code_cell->text()).arg(left)));
    }
}

void CodeCellTest::only_the_lookups_write_a_cell() {
    // A cell offers its text to read only: no label with a public setText, no writable
    // property, no slot. Writes go through the lookups, which run a VIN cell's hook.
    open_window();
    for (const QString& name : all_cells) {
        QObject* control = window_->findChild<QObject*>(name);
        QVERIFY(qobject_cast<CodeCell*>(control));
        QVERIFY(!qobject_cast<QLabel*>(control));
    }
    const QMetaObject& meta = CodeCell::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        QVERIFY2(!meta.property(i).isWritable(), meta.property(i).name());
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        QVERIFY2(meta.method(i).access() != QMetaMethod::Public, meta.method(i).name());
    const int text = meta.indexOfProperty("text");
    QVERIFY(text >= 0);
    QVERIFY(!meta.property(text).isWritable());
    QVERIFY(!CodeCell::staticMetaObject.superClass()->inherits(&QLabel::staticMetaObject));

    look_up(QStringLiteral("JN1RZ24S0LX000001"), QString());
    QCOMPARE(cell(QStringLiteral("Label1"))->text(), QStringLiteral("JN1"));
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("Label11"))->text(),
             QStringLiteral("Manufacturer : Nissan Passenger Vehicle"));
}

int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    CodeCellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "code_cell_test.moc"
