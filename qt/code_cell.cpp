/*
 * Holds the text of one code cell and paints it. `set_text` is reached only through
 * `DescribedControls`. It stores the text, schedules a repaint and, while an assistive tool
 * listens, reports the old and new text so a screen reader hears of the change.
 */
#include "qt/code_cell.hpp"

#include "qt/program_resource.hpp"
#include "screens/readable_text.hpp"

#include <QAccessible>
#include <QPainter>
#include <QPalette>

namespace platewise {

CodeCell::CodeCell(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {}

QColor CodeCell::text_colour() const {
    return to_qcolor(readable_text_colour(to_rgb(palette().color(QPalette::Window)),
                                          to_rgb(palette().color(QPalette::WindowText))));
}

void CodeCell::set_text(const QString& text) {
    // Equal text returns before any repaint or accessibility event, so rewriting the same code
    // stays silent.
    if (text == text_)
        return;
    // The old text is kept because the accessibility update carries both the old and the new text.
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
