#pragma once

// What the window tests share: a fresh window shown before each test function and gone
// after it, twips as the windows are laid out, finding the open top-level windows by
// object name, and the model frame's rows.

#include "screens/website.hpp"

#include <QApplication>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <array>
#include <memory>

namespace platewise::testing {

// The web address that the About window shows and opens, as the build sets it.
inline QString website() {
    return QString::fromUtf8(platewise::website);
}

// Twips to logical pixels, as the windows are laid out: 15 twips a pixel.
inline QRect from_twips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

// The open (visible) top-level windows with the object name, and the one of them.
inline QWidgetList open_windows(const QString& name) {
    QWidgetList found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            found << widget;
    return found;
}

template <class Window = QWidget>
Window* open_window(const QString& name) {
    const QWidgetList found = open_windows(name);
    return found.size() == 1 ? qobject_cast<Window*>(found.front()) : nullptr;
}

// The model frame's rows from top to bottom: code cell, description line, the caption the
// window opens with and the one a lookup writes before decoding.
struct ModelRowNames {
    const char* code_cell;
    const char* description_line;
    const char* design_caption;
    const char* bare_caption;
};
inline constexpr std::array<ModelRowNames, 8> model_rows{{
    {"Label22", "Label34", "Roof :", "Roof :"},
    {"Label31", "Label35", "Engine :", "Engine :"},
    {"Label30", "Label36", "Drive :", "Drive :"},
    {"Label29", "Label37", "Seat Type :", "Seat Type :"},
    {"Label28", "Label38", "Trim :", "Trim :"},
    {"Label27", "Label39", "Transmission Type :", "Transmission :"},
    {"Label26", "Label40", "Engine Type :", "Engine Type :"},
    {"Label25", "Label41", "Country :", "Country :"},
}};

// One column of the model rows, as names.
inline QStringList model_row_names(const char* ModelRowNames::*column) {
    QStringList names;
    for (const ModelRowNames& row : model_rows)
        names << QString::fromLatin1(row.*column);
    return names;
}

// Runs init() and cleanup() around every test function of a test class that derives from
// WindowTest<Window>.
class WindowTestBase : public QObject {
    Q_OBJECT

protected:
    virtual QWidget* make_window() = 0;
    virtual void drop_window() = 0;

private slots:
    void init() {
        QWidget* window = make_window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup() {
        drop_window();
        // Closed secondary windows wait for their deferred deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Each test function starts with a new window of this kind, shown and exposed, in window_.
template <class Window>
class WindowTest : public WindowTestBase {
protected:
    QWidget* make_window() override {
        window_ = std::make_unique<Window>();
        return window_.get();
    }
    void drop_window() override { window_.reset(); }

    std::unique_ptr<Window> window_;
};

} // namespace platewise::testing
