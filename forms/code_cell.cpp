/*
 * Gives the code cell its plain-text, top-left, light orange look, and runs its change hook only
 * when write() actually changes the text.
 */
#include "forms/code_cell.hpp"

#include <utility>

namespace platewise {

const QColor CodeCell::background{255, 224, 192};

CodeCell::CodeCell(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without auto-fill the Window colour set below would not be painted.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
}

void CodeCell::write(const QString& text) {
    if (text == this->text())
        return;
    setText(text);
    if (change_hook_)
        change_hook_();
}

void CodeCell::set_change_hook(std::function<void()> hook) {
    change_hook_ = std::move(hook);
}

} // namespace platewise
