#include "qt/code_cell.hpp"

#include "qt/program_resource.hpp"
#include "screens/main_window_layout.hpp"

namespace platewise {

const QColor CodeCell::background = to_qcolor(main_window_layout::code_cell_background);

CodeCell::CodeCell(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
}

} // namespace platewise
