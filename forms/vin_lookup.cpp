// "Get VIN Info": cuts the typed VIN into the ten code cells; each cell's change hook
// decodes its piece into the cell's description line.

#include "decoding/vin.hpp"
#include "forms/main_window.hpp"
#include "forms/typed_text.hpp"

#include <QLabel>
#include <QLineEdit>

#include <string>

namespace platewise {

namespace {

// The VIN as the rules read it: the leading characters of Text1.
std::string vin_as_read(const QLineEdit* box) {
    return leading_characters(box->text(), vin_positions);
}

} // namespace

void MainWindow::look_up_vin() {
    const std::string vin_text = vin_as_read(vin_box_);

    // Start from a clean frame: empty cells first, then the bare captions, so that no
    // line keeps a result of an earlier lookup.
    for (CodeCell* cell : vin_cells_)
        cell->write(QString());
    for (const VinField& field : vin_fields)
        vin_lines_[field.number - 1]->setText(QString::fromUtf8(field.bare_caption));

    // All ten pieces are cut before the first is written; each write that changes a
    // cell decodes it at once.
    const std::array<std::string, 10> pieces = cut_vin(vin_text);
    for (std::size_t k = 0; k < pieces.size(); ++k)
        vin_cells_[k]->write(QString::fromUtf8(pieces[k]));
}

void MainWindow::vin_cell_changed(int field) {
    const std::string cell_text = vin_cells_[field - 1]->text().toStdString();
    const std::string vin_text = field == 10 ? vin_as_read(vin_box_) : std::string();
    if (const auto result = decode_vin_cell(field, cell_text, vin_text))
        vin_lines_[field - 1]->setText(QString::fromUtf8(*result));
}

} // namespace platewise
