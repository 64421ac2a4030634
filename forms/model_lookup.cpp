// "Get Model Info": decodes the typed model number into the eight rows of the model frame.

#include "decoding/model_number.hpp"
#include "forms/main_window.hpp"
#include "forms/main_window_layout.hpp"
#include "forms/typed_text.hpp"

#include <QLabel>
#include <QLineEdit>

namespace platewise {

namespace layout = main_window_layout;

void MainWindow::look_up_model_number() {
    // The rules read positions 1 to 11 and nothing after them.
    const std::string model_text = leading_characters(model_box_->text(), model_number_positions);

    // Reset the frame: lines, then cells, then the lines' bare captions.
    for (QLabel* line : model_lines_)
        line->setText(QString());
    for (CodeCell* cell : model_cells_)
        cell->write(QString());
    for (std::size_t i = 0; i < layout::model_rows.size(); ++i)
        model_lines_[i]->setText(QString::fromUtf8(layout::model_rows[i].bare_caption));

    // The findings are written in the order the rules run, from the country row at the
    // bottom up to the roof row; a row without a finding keeps its reset state.
    const ModelFindings findings = decode_model_number(model_text);
    for (std::size_t i = layout::model_rows.size(); i-- > 0;) {
        const std::optional<ModelFinding>& finding = findings.*(layout::model_rows[i].finding);
        if (!finding)
            continue;
        model_cells_[i]->write(QString::fromStdString(finding->cell));
        model_lines_[i]->setText(QString::fromStdString(finding->line));
    }
}

} // namespace platewise
