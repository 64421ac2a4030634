#include "qt/code_cell.hpp"

#include "qt/program_resource.hpp"
#include "screens/main_window_layout.hpp"
#include "screens/readable_text.hpp"

#include <QAccessible>
#include <QPainter>
#include <QPalette>

namespace platewise {

CodeCell::CodeCell(const QString& field, QWidget* parent) : QWidget(parent) {
    setAccessibleName(field);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, to_qcolor(main_window_layout::code_cell_background));
    setPalette(colours);
}

QColor CodeCell::text_colour() const {
    const QColor desktop = palette().color(QPalette::WindowText);
    const Rgb chosen = readable_text_colour(main_window_layout::code_cell_background,
                                            Rgb{static_cast<unsigned char>(desktop.red()),
                                                static_cast<unsigned char>(desktop.green()),
                                                static_cast<unsigned char>(desktop.blue())});
    return to_qcolor(chosen);
}

void CodeCell::set_text(const QString& text) {
    if (text == text_)
        return;
    const QString old_text = text_;
    text_ = text;
    update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, old_text, text_);
        QAccessible::updateAccessibility(&changed);
    }
}

void CodeCell::paintEvent(QPaintEvent*) {
    if (text_.isEmpty())
        return;
    // Left to right whatever the script: a right-to-left piece starts at the left edge too.
    QPainter painter(this);
    painter.setPen(text_colour());
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextForceLeftToRight,
                     text_);
}

} // namespace platewise
