// Copying a frame's result from the main window: the copy key where the focus is in a frame's
// area, the frames' context menus (also from the labels inside them), a text box's selection
// copied as always, and, on X11, the text read back by another program (xclip).

#include "qt/application.hpp"
#include "qt/main_window.hpp"
#include "screens/main_window_description.hpp"
#include "window_test.hpp"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

using platewise::MainWindow;
using platewise::ResultFrame;

namespace {

constexpr const char* example_vin = "JN1RZ24S0LX000001";
constexpr const char* example_model_number = "KRLGZ32JASU";

// Something the program would never copy, so that a copy that did not happen shows.
const QString untouched = QStringLiteral("left on the clipboard before");

} // namespace

class CopyTest : public platewise::testing::WindowTest<MainWindow> {
    Q_OBJECT

private slots:
    void copy_key_copies_the_area_of_the_focus_data();
    void copy_key_copies_the_area_of_the_focus();
    void copy_key_before_any_lookup();
    void selected_text_is_copied_as_always();
    void context_menu_copies_its_frame_data();
    void context_menu_copies_its_frame();
    void x11_clipboard_gives_the_text_to_other_programs();

private:
    static void init_clipboard() { QGuiApplication::clipboard()->setText(untouched); }

    template <class T = QWidget>
    T* control(const char* name) const {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }

    // Types both worked examples and presses both buttons.
    void look_up_both_examples() {
        control<QLineEdit>("Text1")->setText(QString::fromLatin1(example_vin));
        control<QPushButton>("Command2")->click();
        control<QLineEdit>("Text2")->setText(QString::fromLatin1(example_model_number));
        control<QPushButton>("Command1")->click();
    }

    // The frame's result as the window shows it: its heading, then the frame's description
    // lines from top to bottom, as the labels show them.
    QStringList shown_result(ResultFrame frame, const QString& heading) const {
        QStringList lines{heading};
        for (int row = 0;; ++row) {
            const QLabel* line = nullptr;
            for (const platewise::ControlDescription& described :
                 platewise::main_window_description.controls) {
                if (described.kind == platewise::ControlKind::description_line &&
                    described.result_frame == frame && described.result_row == row)
                    line = control<QLabel>(std::string(described.name).c_str());
            }
            if (!line)
                return lines;
            lines << line->text();
        }
    }

    static QString joined(const QStringList& lines) { return lines.join(u'\n') + u'\n'; }

    void press_copy_key() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keySequence(focused, QKeySequence(QKeySequence::Copy));
    }
};

void CopyTest::copy_key_copies_the_area_of_the_focus_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("vin_frame");
    QTest::newRow("VIN box") << "Text1" << true;
    QTest::newRow("Get VIN Info") << "Command2" << true;
    QTest::newRow("model number box") << "Text2" << false;
    QTest::newRow("Get Model Info") << "Command1" << false;
}

void CopyTest::copy_key_copies_the_area_of_the_focus() {
    QFETCH(QString, focus);
    QFETCH(bool, vin_frame);
    look_up_both_examples();
    init_clipboard();
    // As a click puts it there: Tab into a box would select its text, which the key copies.
    window_->findChild<QWidget*>(focus)->setFocus(Qt::MouseFocusReason);
    press_copy_key();

    const QString copied = QGuiApplication::clipboard()->text();
    const QStringList lines = copied.split(u'\n');
    if (vin_frame) {
        QCOMPARE(lines.value(0), QStringLiteral("VIN JN1RZ24S0LX000001"));
        QCOMPARE(lines.value(1), QStringLiteral("Manufacturer : Nissan Passenger Vehicle"));
        QCOMPARE(copied, joined(shown_result(ResultFrame::vin, lines.value(0))));
    } else {
        QCOMPARE(lines.value(0), QStringLiteral("Model number KRLGZ32JASU"));
        QVERIFY(lines.value(1).startsWith(QLatin1String("Roof : ")));
        QCOMPARE(copied, joined(shown_result(ResultFrame::model, lines.value(0))));
    }
}

void CopyTest::copy_key_before_any_lookup() {
    // Nothing looked up yet: the bare heading and the lines as the window opens with them.
    init_clipboard();
    press_copy_key();
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, joined(shown_result(ResultFrame::vin, QStringLiteral("VIN"))));
    QVERIFY(copied.contains(QLatin1String("\nManufacturer :\n")));
}

void CopyTest::selected_text_is_copied_as_always() {
    look_up_both_examples();
    auto* box = control<QLineEdit>("Text1");
    box->setFocus(Qt::TabFocusReason);
    box->setSelection(3, 4);
    init_clipboard();
    press_copy_key();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("RZ24"));

    // With the selection gone, the key copies the frame once more.
    box->deselect();
    press_copy_key();
    QVERIFY(
        QGuiApplication::clipboard()->text().startsWith(QLatin1String("VIN JN1RZ24S0LX000001\n")));
}

void CopyTest::context_menu_copies_its_frame_data() {
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("heading");
    QTest::newRow("VIN frame") << "Frame1"
                               << "VIN JN1RZ24S0LX000001";
    QTest::newRow("VIN description line") << "Label11"
                                          << "VIN JN1RZ24S0LX000001";
    QTest::newRow("VIN code cell") << "Label1"
                                   << "VIN JN1RZ24S0LX000001";
    QTest::newRow("model frame") << "Frame2"
                                 << "Model number KRLGZ32JASU";
    QTest::newRow("model description line") << "Label34"
                                            << "Model number KRLGZ32JASU";
    QTest::newRow("legend inside the model frame") << "Label32"
                                                   << "Model number KRLGZ32JASU";
}

void CopyTest::context_menu_copies_its_frame() {
    QFETCH(QString, clicked);
    QFETCH(QString, heading);
    look_up_both_examples();
    // The focus stays in the VIN box: the menu copies the frame it was opened on.
    control("Text1")->setFocus(Qt::TabFocusReason);
    init_clipboard();

    QStringList captions;
    QTimer::singleShot(0, this, [&captions] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            captions << action->text();
        if (!menu->actions().isEmpty())
            menu->actions().front()->trigger();
        menu->close();
    });
    QWidget* widget = window_->findChild<QWidget*>(clicked);
    // What a right click (or the menu key) sends to the control under the pointer.
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, QPoint(2, 2),
                                  widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &right_click);
    QTRY_COMPARE(captions, QStringList{QStringLiteral("&Copy")});

    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(heading + u'\n'), qPrintable(copied));
    const ResultFrame frame =
        heading.startsWith(QLatin1String("VIN")) ? ResultFrame::vin : ResultFrame::model;
    QCOMPARE(copied, joined(shown_result(frame, heading)));
    // The labels stay labels: nothing of them can be selected.
    if (auto* label = qobject_cast<QLabel*>(widget))
        QVERIFY(!(label->textInteractionFlags() & Qt::TextSelectableByMouse));
}

void CopyTest::x11_clipboard_gives_the_text_to_other_programs() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
    const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    if (xclip.isEmpty())
        QSKIP("needs xclip");
    look_up_both_examples();
    control("Command1")->setFocus(Qt::TabFocusReason);
    press_copy_key();

    // The program owns the clipboard and answers xclip from its event loop.
    QProcess reader;
    reader.start(xclip,
                 {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    QTRY_COMPARE_WITH_TIMEOUT(reader.state(), QProcess::NotRunning, 10000);
    QCOMPARE(reader.exitCode(), 0);
    const QString read = QString::fromUtf8(reader.readAllStandardOutput());
    QVERIFY(read.startsWith(QLatin1String("Model number KRLGZ32JASU\nRoof : ")));
    QCOMPARE(read,
             joined(shown_result(ResultFrame::model, QStringLiteral("Model number KRLGZ32JASU"))));
}

int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    CopyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "copy_test.moc"
