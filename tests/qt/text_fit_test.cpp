// Every text a window can show fits its box in the program's font: single-line labels
// in width and in the height of their ink, word-wrapped labels in width and height.

#include "decoding/vin.hpp"
#include "qt/about_window.hpp"
#include "qt/application.hpp"
#include "qt/data_plate_window.hpp"
#include "qt/main_window.hpp"
#include "screens/result_rows.hpp"
#include "window_test.hpp"

#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <array>

#include <algorithm>

using platewise::MainWindow;

namespace {

QString text_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// How far the text reaches past the box, in pixels: {right, bottom}; both at most 0
// when it fits. The text is drawn as the label draws it (left and top aligned, wrapped
// at word boundaries where the label wraps) and its ink is measured: font metrics alone
// overstate how far glyphs such as a large "*" reach.
QPoint overflow(const QWidget& label, const QString& text) {
    const auto* wrapping = qobject_cast<const QLabel*>(&label);
    const bool word_wrap = wrapping && wrapping->wordWrap();
    const int wrap = word_wrap ? int(Qt::TextWordWrap) : 0;
    const int layout_width = word_wrap ? label.width() : 4 * label.width() + 200;
    QImage canvas(layout_width + 50, 4 * label.height() + 200, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(label.font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, layout_width, canvas.height()),
                     Qt::AlignLeft | Qt::AlignTop | wrap, text);
    painter.end();

    int right = 0;
    int bottom = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qGray(line[x]) < 160) {
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    if (!word_wrap)
        right = std::max(right, QFontMetrics(label.font()).horizontalAdvance(text));
    return {right - label.width(), bottom - label.height()};
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        window_ = std::make_unique<MainWindow>();
        about_ = std::make_unique<platewise::AboutWindow>();
        data_plate_ = std::make_unique<platewise::DataPlateWindow>();
    }
    void cleanupTestCase() {
        window_.reset();
        about_.reset();
        data_plate_.reset();
    }

    void main_window_labels_data();
    void main_window_labels();
    void buttons_and_frames();
    void secondary_window_labels_data();
    void secondary_window_labels();

private:
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<platewise::AboutWindow> about_;
    std::unique_ptr<platewise::DataPlateWindow> data_plate_;
};

void TextFitTest::main_window_labels_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    const auto add = [](const QString& label, const QString& text) {
        QTest::addRow("%s %s", qPrintable(label), qPrintable(text)) << label << text;
    };

    // The captions the window opens with.
    for (QLabel* label : window_->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            add(label->objectName(), label->text());

    // Every text a VIN lookup can write: the bare captions, each code table's texts and
    // codes, and the serial line with six of the widest characters.
    for (std::size_t row = 0; row < platewise::vin_rows.size(); ++row) {
        const platewise::ResultRow& field = platewise::vin_rows[row];
        const QString cell = text_of(field.code_cell.name);
        const QString line = text_of(field.description_line.name);
        add(line, text_of(field.bare_caption));
        for (const platewise::VinCode& code : platewise::vin_code_table(int(row) + 1)) {
            add(line, text_of(code.text));
            add(cell, text_of(code.code).toUpper());
        }
    }
    add(QStringLiteral("Label10"), QStringLiteral("888888"));
    add(QStringLiteral("Label20"), QStringLiteral("Vehicle Serial Number : WWWWWW"));
    add(QStringLiteral("Label20"), QStringLiteral("Vehicle Serial Number : 888888"));

    // Every text a model lookup can write: the bare captions, each row's findings, and
    // every letter a finding shows.
    const std::array<QStringList, 8> model_findings{{
        {"Roof : T-Bar Roof", "Roof : Standard"},
        {"Engine : VG30DE"},
        {"Drive : Left Hand Drive", "Drive : Right Hand Drive"},
        {"Seats : 2+2", "Seats : 2 Seater"},
        {"Trim : Cloth", "Trim : Leather"},
        {"Transmission Type : Automatic", "Transmission Type : Manual"},
        {"Engine Type : Twin Turbo", "Engine Type : Non-Turbo"},
        {"Country : Non-California, USA", "Country : California, USA", "Country : Canada"},
    }};
    for (std::size_t i = 0; i < platewise::testing::model_rows.size(); ++i) {
        const platewise::testing::ModelRowNames& row = platewise::testing::model_rows[i];
        const QString line = QString::fromLatin1(row.description_line);
        add(line, QString::fromLatin1(row.bare_caption));
        for (const QString& text : model_findings[i])
            add(line, text);
        for (const char* letter : {"K", "R", "L", "G", "J", "X", "A", "S", "U", "V", "N", "W"})
            add(QString::fromLatin1(row.code_cell), QString::fromLatin1(letter));
    }
}

void TextFitTest::main_window_labels() {
    QFETCH(QString, label);
    QFETCH(QString, text);
    // A label or a code cell.
    const QWidget* box = window_->findChild<QWidget*>(label);
    QVERIFY(box);
    const QPoint past = overflow(*box, text);
    QVERIFY2(
        past.x() <= 0 && past.y() <= 0,
        qPrintable(QStringLiteral("%1 px too wide, %2 px too high").arg(past.x()).arg(past.y())));
}

void TextFitTest::buttons_and_frames() {
    for (QPushButton* button : window_->findChildren<QPushButton*>())
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
    for (QGroupBox* frame : window_->findChildren<QGroupBox*>()) {
        const QFontMetrics metrics(frame->font());
        QVERIFY2(metrics.horizontalAdvance(frame->title()) < frame->width() - 20,
                 qPrintable(frame->title()));
    }
}

// The texts of the About window (single lines) and of the data plate window (wrapped).
void TextFitTest::secondary_window_labels_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    int labels = 0;
    for (const QWidget* window :
         {static_cast<QWidget*>(about_.get()), static_cast<QWidget*>(data_plate_.get())}) {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            QTest::addRow("%s %s", qPrintable(window->objectName()),
                          qPrintable(label->objectName()))
                << window->objectName() << label->objectName();
            ++labels;
        }
    }
    QCOMPARE(labels, 6 + 2);
}

void TextFitTest::secondary_window_labels() {
    QFETCH(QString, window);
    QFETCH(QString, label);
    const QWidget* form =
        window == about_->objectName() ? static_cast<QWidget*>(about_.get()) : data_plate_.get();
    const QLabel* box = form->findChild<QLabel*>(label);
    QVERIFY(box);
    QVERIFY(!box->text().isEmpty());
    const QPoint past = overflow(*box, box->text());
    QVERIFY2(
        past.x() <= 0 && past.y() <= 0,
        qPrintable(QStringLiteral("%1 px too wide, %2 px too high").arg(past.x()).arg(past.y())));
}

int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    TextFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "text_fit_test.moc"
