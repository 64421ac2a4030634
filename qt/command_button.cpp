/*
 * Makes Enter, from either key, press the focused button through its own key handler rather than
 * as a default button.
 */
#include "qt/command_button.hpp"

#include <QKeyEvent>

namespace platewise {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad modifier is masked off so the keypad's Enter counts, while Ctrl+Enter or
    // Shift+Enter falls through to the base handler.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Held down, it presses once.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace platewise
