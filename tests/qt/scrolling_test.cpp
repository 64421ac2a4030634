// The main window made smaller than its laid-out client area (tiled beside another window, or
// on a small screen): scroll bars appear, Tab brings each control into view, and the model
// button can be reached and pressed. At the laid-out size or larger nothing scrolls, and the
// main window and the About window (which can be resized too) look exactly as windows whose
// controls stand on a plain client area.

#include "qt/application.hpp"
#include "qt/described_controls.hpp"
#include "qt/main_window.hpp"
#include "qt/window_builder.hpp"
#include "screens/about_window_description.hpp"
#include "screens/main_window_description.hpp"
#include "window_test.hpp"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using platewise::MainWindow;

namespace {

// The main window of the same description with its controls straight on the central widget.
class UnscrolledMainWindow : public QMainWindow {
    Q_OBJECT

public:
    UnscrolledMainWindow() {
        const platewise::WindowDescription& description = platewise::main_window_description;
        platewise::set_up_window(this, description);
        auto* client = new QWidget(this);
        setCentralWidget(client);
        controls_ = std::make_unique<platewise::DescribedControls>(description, client);
        menuBar()->setNativeMenuBar(false);
        platewise::build_menu_bar(menuBar(), description, [](platewise::MenuCommand) {});
        platewise::frame_and_place_window(this, description, menuBar()->sizeHint().height());
    }

private:
    std::unique_ptr<platewise::DescribedControls> controls_;
};

// The About window with its controls straight on the window.
class UnscrolledAboutWindow : public QWidget {
    Q_OBJECT

public:
    UnscrolledAboutWindow() {
        const platewise::WindowDescription& description = platewise::about_window_description;
        platewise::set_up_window(this, description);
        controls_ = std::make_unique<platewise::DescribedControls>(description, this);
        platewise::frame_and_place_window(this, description);
    }

private:
    std::unique_ptr<platewise::DescribedControls> controls_;
};

// The scroll area that holds the window's client area.
QScrollArea* scroll_area_of(QWidget* window) {
    if (auto* main = qobject_cast<QMainWindow*>(window))
        return qobject_cast<QScrollArea*>(main->centralWidget());
    return window->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class ScrollingTest : public platewise::testing::WindowTest<MainWindow> {
    Q_OBJECT

private slots:
    void smaller_window_reaches_every_control_data();
    void smaller_window_reaches_every_control();
    void nothing_changes_at_the_laid_out_size_or_larger_data();
    void nothing_changes_at_the_laid_out_size_or_larger();

private:
    QScrollArea* scroll_area() const {
        return qobject_cast<QScrollArea*>(window_->centralWidget());
    }

    // Whether the whole widget lies inside the part of the client area that the window shows.
    bool in_view(const QWidget* widget) const {
        const QWidget* viewport = scroll_area()->viewport();
        const QRect shown(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
        return viewport->rect().contains(shown);
    }
};

void ScrollingTest::smaller_window_reaches_every_control_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("tiled beside another window") << QSize(700, 500);
    QTest::newRow("narrow and low") << QSize(360, 220);
    QTest::newRow("low only") << QSize(1000, 250);
}

void ScrollingTest::smaller_window_reaches_every_control() {
    QFETCH(QSize, size);
    window_->resize(size);
    QTRY_COMPARE(window_->size(), size);
    QScrollArea* area = scroll_area();
    QVERIFY(area);
    const QSize client = area->widget()->size();
    // The scroll bars follow once the window has laid itself out anew.
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible());
    QTRY_COMPARE(area->horizontalScrollBar()->isVisible(),
                 area->viewport()->width() < client.width());
    QTRY_COMPARE(area->verticalScrollBar()->isVisible(),
                 area->viewport()->height() < client.height());

    // Tab once round all the stops: each comes into view as it takes the focus.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    const QWidget* first = QApplication::focusWidget();
    QVERIFY(first);
    int stops = 0;
    do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(in_view(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget()->objectName()));
        QVERIFY(++stops < 100);
    } while (QApplication::focusWidget() != first);

    // The model number typed and "Get Model Info" clicked where the window shows it.
    auto* box = window_->findChild<QLineEdit*>(QStringLiteral("Text2"));
    box->setFocus(Qt::ShortcutFocusReason);
    QVERIFY(in_view(box));
    QTest::keyClicks(box, QStringLiteral("KRLGZ32JASU"));
    auto* button = window_->findChild<QPushButton*>(QStringLiteral("Command1"));
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(in_view(button));
    const QPoint centre = button->mapTo(window_.get(), button->rect().center());
    QCOMPARE(window_->childAt(centre), button);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, centre);
    QTRY_COMPARE(window_->findChild<QWidget*>(QStringLiteral("Label22"))->property("text"),
                 QVariant(QStringLiteral("K")));
}

void ScrollingTest::nothing_changes_at_the_laid_out_size_or_larger_data() {
    QTest::addColumn<QString>("entry"); // empty: the main window itself
    QTest::addColumn<QSize>("larger_by");
    QTest::addColumn<QString>("focused"); // a control on the far side
    QTest::newRow("main window at the laid-out size") << QString() << QSize(0, 0) << "Command1";
    QTest::newRow("main window larger") << QString() << QSize(150, 90) << "Command1";
    QTest::newRow("About at the laid-out size") << "About" << QSize(0, 0) << "Label4";
    QTest::newRow("About larger") << "About" << QSize(120, 60) << "Label4";
}

void ScrollingTest::nothing_changes_at_the_laid_out_size_or_larger() {
    QFETCH(QString, entry);
    QFETCH(QSize, larger_by);
    QFETCH(QString, focused);
    QWidget* window = window_.get();
    std::unique_ptr<QWidget> unscrolled;
    if (entry.isEmpty()) {
        unscrolled = std::make_unique<UnscrolledMainWindow>();
    } else {
        window_->findChild<QAction*>(entry)->trigger();
        window = platewise::testing::open_window(QStringLiteral("Form2"));
        QVERIFY(window);
        unscrolled = std::make_unique<UnscrolledAboutWindow>();
    }
    unscrolled->show();
    QVERIFY(QTest::qWaitForWindowExposed(unscrolled.get()));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->size(), unscrolled->size());
    window->resize(window->size() + larger_by);
    unscrolled->resize(unscrolled->size() + larger_by);
    QTRY_COMPARE(window->size(), unscrolled->size());

    QScrollArea* area = scroll_area_of(window);
    QVERIFY(area);
    QTest::qWait(50);
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    // Keyboard focus on the far side moves nothing either. Each is drawn as the active window.
    const auto active_image = [&focused](QWidget* shown) {
        shown->activateWindow();
        if (!QTest::qWaitForWindowActive(shown))
            return QImage();
        shown->findChild<QWidget*>(focused)->setFocus(Qt::TabFocusReason);
        return shown->grab().toImage();
    };
    const QImage image = active_image(window);
    QVERIFY(!image.isNull());
    QCOMPARE(image, active_image(unscrolled.get()));
}

int main(int argc, char** argv) {
    platewise::Application app(argc, argv);
    ScrollingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "scrolling_test.moc"
