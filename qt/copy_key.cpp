/*
 * Ties the copy key to the copy commands of a described window's controls. The constructor pairs
 * each widget with its control's copy command and installs itself as that widget's event filter.
 * The filter then runs the command through the press callback. Widgets are matched to controls by
 * index, so both lists must follow the description's order; entries beyond the shorter list are
 * skipped.
 */
#include "qt/copy_key.hpp"

#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace platewise {

CopyKey::CopyKey(const WindowDescription& description, const std::vector<QWidget*>& widgets,
                 ControlPress press, QObject* owner)
    : QObject(owner), press_(std::move(press)) {
    for (std::size_t i = 0; i < widgets.size() && i < description.controls.size(); ++i) {
        const ControlCommand command = copy_command_for(description, description.controls[i].name);
        if (command == ControlCommand::none)
            continue;
        commands_.emplace_back(widgets[i], command);
        widgets[i]->installEventFilter(this);
    }
}

ControlCommand CopyKey::command_of(QObject* watched) const {
    // Selected text in a text box is what the user means to copy.
    if (const auto* box = qobject_cast<const QLineEdit*>(watched); box && box->hasSelectedText())
        return ControlCommand::none;
    // A linear search; a widget without a copy command yields none, and the key goes on as usual.
    for (const auto& [widget, command] : commands_) {
        if (widget == watched)
            return command;
    }
    return ControlCommand::none;
}

bool CopyKey::eventFilter(QObject* watched, QEvent* event) {
    const bool override = event->type() == QEvent::ShortcutOverride;
    if (!override && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // `matches()` follows the platform's key binding for Copy rather than a fixed key.
    if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
        return QObject::eventFilter(watched, event);
    const ControlCommand command = command_of(watched);
    if (command == ControlCommand::none)
        return QObject::eventFilter(watched, event);
    // The key comes to the control itself, ahead of any shortcut of the window.
    event->accept();
    // Only the key press runs the command, so one keystroke presses once even though the override
    // event also reaches this filter.
    if (!override)
        press_(command);
    return true;
}

} // namespace platewise
