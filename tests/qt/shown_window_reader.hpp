#pragma once

// What the Qt program shows of a window, read back from the real widgets and from what
// Qt's accessibility hands screen readers, as the shown-window text that every frontend
// writes (screens/shown_window.hpp). Nothing here is taken from the description but the
// names that find the controls and, for Qt's one label class, which kind of label it is.

#include "qt/accessibility.hpp"
#include "screens/shown_window.hpp"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace platewise::testing {

// The widget that holds the window's controls: the client area inside the window's scroll
// area (the main window's central widget, or the About window's), or the window itself.
inline QWidget* client_area(QWidget* window) {
    auto* main = qobject_cast<QMainWindow*>(window);
    auto* scrolled = main ? qobject_cast<QScrollArea*>(main->centralWidget())
                          : window->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    return scrolled ? scrolled->widget() : window;
}

// The kind of control that a widget of the class shows. Qt's one label class shows the
// three kinds of label of the descriptions: the description tells which.
inline std::string shown_kind(const QWidget* widget, ControlKind described) {
    static constexpr std::array<std::pair<const char*, ControlKind>, 7> kinds{{
        {"QLineEdit", ControlKind::text_box},
        {"platewise::CommandButton", ControlKind::command_button},
        {"QGroupBox", ControlKind::frame},
        {"platewise::CodeCell", ControlKind::code_cell},
        {"platewise::PictureBox", ControlKind::picture},
        {"platewise::LinkLabel", ControlKind::link},
        {"QLabel", ControlKind::label},
    }};
    const QLatin1StringView name(widget->metaObject()->className());
    for (const auto& [class_name, kind] : kinds) {
        if (name != QLatin1StringView(class_name))
            continue;
        const bool label_kind = described == ControlKind::label ||
                                described == ControlKind::description_line ||
                                described == ControlKind::legend_marker;
        return std::string(
            control_kind_name(kind == ControlKind::label && label_kind ? described : kind));
    }
    return "qt:" + std::string(widget->metaObject()->className());
}

// What the widget shows as its caption or text.
inline QString shown_caption(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(widget))
        return box->text();
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    const QVariant text = widget->property("text");
    return text.canConvert<QString>() ? text.toString() : QString();
}

inline std::string shown_role(QAccessibleInterface* face) {
    if (!face)
        return "none";
    if (const auto role = described_accessible_role(face->role()))
        return std::string(accessible_role_name(*role));
    return "qt:" + std::to_string(int(face->role()));
}

// The window's tab stops in the order Tab reaches them, from the one that has the focus
// when the window opens (or from the window, when none has): the focus chain on from there,
// keeping the visible, enabled widgets that Tab gives the focus.
inline QWidgetList tab_stops(QWidget* window) {
    const auto is_stop = [window](const QWidget* widget) {
        return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
               widget->isVisibleTo(window) && widget->isEnabled() && widget != window;
    };
    QWidget* first = window->focusWidget() ? window->focusWidget() : window;
    QWidgetList stops;
    QWidget* widget = first;
    do {
        if (is_stop(widget) && !stops.contains(widget))
            stops << widget;
        widget = widget->nextInFocusChain();
    } while (widget && widget != first);
    return stops;
}

inline ShownWindow read_shown_window(QWidget* window, const WindowDescription& description) {
    QWidget* client = client_area(window);
    ShownWindow shown;
    shown.name = window->objectName().toStdString();
    shown.title = window->windowTitle().toStdString();
    shown.client_width = client->width();
    shown.client_height = client->height();
    shown.role = shown_role(QAccessible::queryAccessibleInterface(window));

    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget()) {
        for (QAction* title : main->menuBar()->actions()) {
            QMenu* menu = title->menu();
            const QString name = menu ? menu->objectName() : title->objectName();
            shown.menu_bar.push_back({0, name.toStdString(), title->text().toStdString()});
            if (!menu)
                continue;
            for (QAction* item : menu->actions()) {
                shown.menu_bar.push_back(
                    {1, item->objectName().toStdString(),
                     item->isSeparator() ? std::string("-") : item->text().toStdString()});
            }
        }
    }

    const QWidgetList stops = tab_stops(window);
    for (const ControlDescription& control : description.controls) {
        const QString name = QString::fromUtf8(control.name.data(), qsizetype(control.name.size()));
        const QList<QWidget*> found = client->findChildren<QWidget*>(name);
        ShownControl item;
        item.name = name.toStdString();
        if (found.size() != 1) {
            item.kind = found.empty() ? "missing" : "ambiguous";
            shown.controls.push_back(std::move(item));
            continue;
        }
        QWidget* widget = found.front();
        const QPoint corner = widget->mapTo(client, QPoint(0, 0));
        item.kind = shown_kind(widget, control.kind);
        item.box = {corner.x(), corner.y(), widget->width(), widget->height()};
        item.caption = shown_caption(widget).toStdString();
        item.tab_position = int(stops.indexOf(widget)) + 1;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        item.role = shown_role(face);
        if (face) {
            item.accessible_name = face->text(QAccessible::Name).toStdString();
            item.accessible_description = face->text(QAccessible::Description).toStdString();
        }
        shown.controls.push_back(std::move(item));
    }
    return shown;
}

} // namespace platewise::testing
