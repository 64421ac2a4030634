// Every text of the three windows reads on what it stands on, under light and dark
// desktop palettes: measured on the drawn pixels, at least 4.5:1. The labels of the
// secondary windows stand on the same colour as the window around them.
//
// Besides two dark palettes set by the test, it checks the desktop's own. CTest runs it
// once more under each real dark theme that is installed (GNOME's Adwaita:dark through
// Qt's GTK 3 platform theme on a virtual X server, and qt6ct's "darker" scheme), with
// PLATEWISE_DESKTOP_IS_DARK set so that a theme that failed to load cannot pass.

#include "qt/application.hpp"
#include "qt/code_cell.hpp"
#include "qt/main_window.hpp"

#include "palettes.hpp"
#include "window_test.hpp"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTest>

using platewise::MainWindow;
using platewise::testing::text_contrast;

Q_DECLARE_METATYPE(QPalette)

namespace {

struct Text {
    QString name;
    QRect box; // in the window's image
};

QRect box_in(const QWidget* window, const QWidget* control, const QRect& rect) {
    return rect.translated(control->mapTo(window, QPoint(0, 0)));
}

// Where each text of a window is drawn, in the window's image.
QList<Text> texts_of(const QWidget* window) {
    QList<Text> texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts.append({label->objectName(), box_in(window, label, label->rect())});
    for (const platewise::CodeCell* cell : window->findChildren<platewise::CodeCell*>())
        texts.append({cell->objectName(), box_in(window, cell, cell->rect())});
    // Inside the buttons' and boxes' borders.
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        texts.append(
            {button->objectName(), box_in(window, button, button->rect().adjusted(4, 4, -4, -4))});
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        texts.append({box->objectName(), box_in(window, box, box->rect().adjusted(4, 4, -4, -4))});
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, frame);
        texts.append({frame->objectName(), box_in(window, frame, title)});
    }
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* title : bar->actions())
            texts.append({title->text(), box_in(window, bar, bar->actionGeometry(title))});
    return texts;
}

void check_texts(const QWidget* window, const QImage& image, const QList<Text>& texts) {
    QVERIFY(!texts.isEmpty());
    for (const Text& text : texts) {
        const double contrast = text_contrast(image, text.box);
        QVERIFY2(contrast >= platewise::least_text_contrast,
                 qPrintable(QStringLiteral("%1 %2: %3:1")
                                .arg(window->objectName(), text.name)
                                .arg(contrast, 0, 'f', 2)));
    }
}

} // namespace

class DarkThemeTest : public QObject {
    Q_OBJECT

private slots:
    void init() { original_ = QApplication::palette(); }
    void cleanup() {
        window_.reset();
        QApplication::setPalette(original_);
    }

    void desktop_palette_is_dark_when_expected();
    void every_text_reads_data();
    void every_text_reads();

private:
    QWidget* open_secondary(const char* entry, const QString& name) {
        window_->findChild<QAction*>(QString::fromLatin1(entry))->trigger();
        return platewise::testing::open_window(name);
    }

    QPalette original_;
    std::unique_ptr<MainWindow> window_;
};

void DarkThemeTest::desktop_palette_is_dark_when_expected() {
    if (!qEnvironmentVariableIsSet("PLATEWISE_DESKTOP_IS_DARK"))
        QSKIP("run under a light or unknown desktop theme");
    const QPalette desktop = QApplication::palette();
    QVERIFY2(desktop.color(QPalette::Window).lightness() < 96,
             qPrintable(desktop.color(QPalette::Window).name()));
    QVERIFY2(desktop.color(QPalette::WindowText).lightness() > 192,
             qPrintable(desktop.color(QPalette::WindowText).name()));
}

void DarkThemeTest::every_text_reads_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("switched_while_open");
    QTest::newRow("desktop's own") << QApplication::palette() << false;
    QTest::newRow("Adwaita dark") << platewise::testing::adwaita_dark() << false;
    QTest::newRow("qt6ct darker") << platewise::testing::qt6ct_darker() << false;
    QTest::newRow("Adwaita dark while open") << platewise::testing::adwaita_dark() << true;
    QTest::newRow("qt6ct darker while open") << platewise::testing::qt6ct_darker() << true;
}

void DarkThemeTest::every_text_reads() {
    QFETCH(QPalette, palette);
    QFETCH(bool, switched_while_open);
    if (!switched_while_open)
        QApplication::setPalette(palette);
    window_ = std::make_unique<MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

    // Every kind of text the main window shows: typed text, pieces and decoded lines.
    window_->findChild<QLineEdit*>(QStringLiteral("Text1"))
        ->setText(QStringLiteral("JN1RZ24S0LX000001"));
    window_->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("KRLGZ32JASU"));
    QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QWidget* about = open_secondary("About", QStringLiteral("Form2"));
    QWidget* data_plate = open_secondary("DataPlateLocation", QStringLiteral("Form3"));
    QVERIFY(about && data_plate);
    if (switched_while_open)
        QApplication::setPalette(palette);
    QCoreApplication::processEvents();

    for (QWidget* window : {static_cast<QWidget*>(window_.get()), about, data_plate}) {
        const QImage image = window->grab().toImage();
        const QList<Text> texts = texts_of(window);
        check_texts(window, image, texts);
        if (window == window_.get())
            continue;
        // The secondary windows' labels stand on the window's own colour, as one surface.
        const QRgb window_colour = image.pixel(image.width() - 2, image.height() - 2) | 0xff000000u;
        for (const Text& text : texts)
            QCOMPARE(QColor(platewise::testing::background_of(image, text.box)),
                     QColor(window_colour));
    }

    // The drop-down menus.
    for (const QAction* title : window_->menuBar()->actions()) {
        QMenu* menu = title->menu();
        if (!menu)
            continue;
        menu->popup(window_->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage image = menu->grab().toImage();
        QList<Text> items;
        for (QAction* item : menu->actions())
            if (!item->isSeparator())
                items.append({item->text(), menu->actionGeometry(item)});
        check_texts(menu, image, items);
        menu->close();
    }
}

int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    DarkThemeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "dark_theme_test.moc"
