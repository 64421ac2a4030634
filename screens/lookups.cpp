#include "screens/lookups.hpp"

#include "decoding/model_number.hpp"
#include "decoding/vin.hpp"
#include "screens/result_rows.hpp"

#include <string>

namespace platewise {

void look_up_vin(MainWindowControls& window) {
    // The rules read positions 1 to 17 and nothing after them.
    const std::string vin_text = window.typed_text(EntryBox::vin, vin_positions);
    window.remember_looked_up_code(ResultFrame::vin, vin_text);

    // Start from a clean frame: empty cells first, then the bare captions, so that no
    // line keeps a result of an earlier lookup.
    for (std::size_t row = 0; row < vin_fields.size(); ++row)
        write_code_cell(window, ResultFrame::vin, row, {});
    for (std::size_t row = 0; row < vin_fields.size(); ++row)
        window.show_description_line(ResultFrame::vin, row, vin_rows[row].bare_caption);

    // All ten pieces are cut before the first is written; each write that changes a
    // cell decodes it at once.
    const std::array<std::string, 10> pieces = cut_vin(vin_text);
    for (std::size_t row = 0; row < pieces.size(); ++row)
        write_code_cell(window, ResultFrame::vin, row, pieces[row]);
}

void vin_cell_changed(MainWindowControls& window, int field) {
    const auto row = static_cast<std::size_t>(field - 1);
    const std::string cell_text = window.code_cell_text(ResultFrame::vin, row);
    // Only the serial number's rule reads the VIN itself.
    const std::string vin_text = field == vin_fields.back().number
                                     ? window.typed_text(EntryBox::vin, vin_positions)
                                     : std::string();
    if (const auto result = decode_vin_cell(field, cell_text, vin_text))
        window.show_description_line(ResultFrame::vin, row, *result);
}

void write_code_cell(MainWindowControls& window, ResultFrame frame, std::size_t row,
                     std::string_view text) {
    if (window.code_cell_text(frame, row) == text)
        return;
    window.show_code_cell_text(frame, row, text);
    if (frame == ResultFrame::vin)
        vin_cell_changed(window, vin_fields[row].number);
}

void look_up_model_number(MainWindowControls& window) {
    // The rules read positions 1 to 11 and nothing after them.
    const std::string model_text =
        window.typed_text(EntryBox::model_number, model_number_positions);
    window.remember_looked_up_code(ResultFrame::model, model_text);

    // Reset the frame: lines, then cells, then the lines' bare captions.
    const std::size_t rows = model_rows.size();
    for (std::size_t row = 0; row < rows; ++row)
        window.show_description_line(ResultFrame::model, row, {});
    for (std::size_t row = 0; row < rows; ++row)
        write_code_cell(window, ResultFrame::model, row, {});
    for (std::size_t row = 0; row < rows; ++row)
        window.show_description_line(ResultFrame::model, row, model_rows[row].row.bare_caption);

    // The findings are written in the order the rules run, from the country row at the
    // bottom up to the roof row; a row without a finding keeps its reset state.
    const ModelFindings findings = decode_model_number(model_text);
    for (std::size_t row = rows; row-- > 0;) {
        const std::optional<ModelFinding>& finding = findings.*(model_rows[row].finding);
        if (!finding)
            continue;
        write_code_cell(window, ResultFrame::model, row, finding->cell);
        window.show_description_line(ResultFrame::model, row, finding->line);
    }
}

} // namespace platewise
