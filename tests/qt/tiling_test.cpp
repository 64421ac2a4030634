// Under a tiling compositor (a headless sway, tools/run-under-sway.sh): opening About tiles
// the main window to half the screen, smaller than its laid-out client area. The window then
// scrolls, and "Get Model Info" can be reached from the keyboard and pressed. Where the
// environment names a file in PLATEWISE_SCREENSHOT, grim saves the screen there once the
// button is in view.

#include "qt/application.hpp"
#include "qt/main_window.hpp"
#include "window_test.hpp"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using platewise::MainWindow;

namespace {

// What swaymsg answers to the arguments, or null when it fails.
QJsonDocument ask_sway(const QStringList& arguments) {
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"), arguments);
    if (!swaymsg.waitForFinished(10000) || swaymsg.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(swaymsg.readAllStandardOutput());
}

// The place sway gives the window with the title, in its tree of windows.
QRect place_in_sway(const QString& title) {
    QRect found;
    const auto search = [&](const auto& self, const QJsonObject& node) -> void {
        if (node.value(QLatin1String("name")).toString() == title) {
            const QJsonObject rect = node.value(QLatin1String("rect")).toObject();
            found = QRect(rect.value(QLatin1String("x")).toInt(),
                          rect.value(QLatin1String("y")).toInt(),
                          rect.value(QLatin1String("width")).toInt(),
                          rect.value(QLatin1String("height")).toInt());
        }
        for (const char* children : {"nodes", "floating_nodes"})
            for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
                self(self, child.toObject());
    };
    search(search, ask_sway({QStringLiteral("-t"), QStringLiteral("get_tree")}).object());
    return found;
}

} // namespace

class TilingTest : public platewise::testing::WindowTest<MainWindow> {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
            qEnvironmentVariableIsEmpty("SWAYSOCK"))
            QSKIP("needs sway (tools/run-under-sway.sh)");
    }

    void model_button_is_reached_and_pressed_while_about_is_open();

private:
    bool in_view(const QWidget* widget) const {
        const QWidget* viewport = qobject_cast<QScrollArea*>(window_->centralWidget())->viewport();
        const QRect shown(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
        return viewport->rect().contains(shown);
    }
};

void TilingTest::model_button_is_reached_and_pressed_while_about_is_open() {
    const QString title = window_->windowTitle();
    const int laid_out_width =
        qobject_cast<QScrollArea*>(window_->centralWidget())->widget()->width();
    QTRY_VERIFY(place_in_sway(title).width() >= laid_out_width);

    window_->findChild<QAction*>(QStringLiteral("About"))->trigger();
    QWidget* about = platewise::testing::open_window(QStringLiteral("Form2"));
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // Tiled beside About: narrower than its client area, in sway's tree and in Qt.
    QTRY_VERIFY(place_in_sway(title).width() < laid_out_width);
    QTRY_VERIFY(window_->width() < laid_out_width);
    const auto* area = qobject_cast<QScrollArea*>(window_->centralWidget());
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    qInfo("sway places the main window at %d,%d %dx%d and About at %d,%d %dx%d",
          place_in_sway(title).x(), place_in_sway(title).y(), place_in_sway(title).width(),
          place_in_sway(title).height(), place_in_sway(QStringLiteral("About")).x(),
          place_in_sway(QStringLiteral("About")).y(),
          place_in_sway(QStringLiteral("About")).width(),
          place_in_sway(QStringLiteral("About")).height());

    // The user goes back to the main window, About staying open.
    QVERIFY(
        !ask_sway({QStringLiteral("[title=\"^Platewise\"]"), QStringLiteral("focus")}).isNull());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));

    // Tab from the VIN box to the model number box and the button, each in view on arrival.
    auto* box = window_->findChild<QLineEdit*>(QStringLiteral("Text2"));
    auto* button = window_->findChild<QPushButton*>(QStringLiteral("Command1"));
    window_->findChild<QWidget*>(QStringLiteral("Text1"))->setFocus(Qt::TabFocusReason);
    for (int tabs = 0; window_->focusWidget() != box; ++tabs) {
        QVERIFY(tabs < 50);
        QTest::keyClick(window_->focusWidget(), Qt::Key_Tab);
        QVERIFY(window_->focusWidget());
        QVERIFY2(in_view(window_->focusWidget()), qPrintable(window_->focusWidget()->objectName()));
    }
    QTest::keyClicks(box, QStringLiteral("KRLGZ32JASU"));
    QTest::keyClick(box, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(window_->focusWidget(), button);
    QVERIFY(in_view(button));
    const QPoint centre = button->mapTo(window_.get(), button->rect().center());
    QCOMPARE(window_->childAt(centre), button);
    if (const QString screenshot = qEnvironmentVariable("PLATEWISE_SCREENSHOT");
        !screenshot.isEmpty()) {
        QTest::qWait(300);
        QCOMPARE(QProcess::execute(QStringLiteral("grim"), {screenshot}), 0);
    }

    QTest::keyClick(button, Qt::Key_Space);
    QTRY_COMPARE(window_->findChild<QWidget*>(QStringLiteral("Label22"))->property("text"),
                 QVariant(QStringLiteral("K")));
    QVERIFY(about->isVisible());
}

int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    TilingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tiling_test.moc"
