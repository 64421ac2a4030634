#pragma once

// The order in which a screen reader walks a window's controls: the names Qt's
// accessibility hands on, depth first through each interface's children, and the names the
// window's reading order says it should hand on for what the widgets show now.

#include "shown_window_reader.hpp"

#include "screens/window_description.hpp"

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>

namespace platewise::testing {

// "design name: accessible name", one for each control.
inline QString read_control(const QString& design_name, const QString& accessible_name) {
    return design_name + QLatin1String(": ") + accessible_name;
}

// The controls of the description in its reading order, each with the name that
// accessible_name gives it for the caption its widget shows.
inline QStringList expected_reading(QWidget* window, const WindowDescription& description) {
    QStringList read;
    for (const ControlDescription* control : reading_order(description)) {
        const QString design_name =
            QString::fromUtf8(control->name.data(), qsizetype(control->name.size()));
        const auto* widget = window->findChild<QWidget*>(design_name);
        const std::string caption = widget ? shown_caption(widget).toStdString() : std::string();
        const std::string_view name = accessible_name(*control, caption);
        read << read_control(design_name, QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
    return read;
}

// The controls of the description met on a depth-first walk of the window's accessible
// children, with the names their interfaces give; whatever else the walk meets (a menu bar,
// a scroll bar) is left out.
inline QStringList walked_reading(QWidget* window, const WindowDescription& description) {
    QStringList read;
    const auto walk = [&](const auto& self, QAccessibleInterface* face, int depth) -> void {
        if (!face || depth > 32)
            return;
        QObject* object = face->object();
        if (object && object != window && object->isWidgetType() &&
            find_control(description, object->objectName().toStdString()))
            read << read_control(object->objectName(), face->text(QAccessible::Name));
        for (int i = 0; i < face->childCount(); ++i)
            self(self, face->child(i), depth + 1);
    };
    walk(walk, QAccessible::queryAccessibleInterface(window), 0);
    return read;
}

} // namespace platewise::testing
