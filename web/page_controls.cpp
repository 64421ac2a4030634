#include "web/page_controls.hpp"

#include "screens/main_window_description.hpp"
#include "screens/typed_text.hpp"

#include <algorithm>
#include <vector>

namespace platewise::web {

PageControls::PageControls(ReadEntryBox read_entry_box) : read_entry_box_(read_entry_box) {
    reset_to_design_state();
}

void PageControls::reset_to_design_state() {
    for (const ControlDescription& control : main_window_description.controls) {
        if (control.result_row < 0)
            continue;
        Row& row = rows(control.result_frame)[static_cast<std::size_t>(control.result_row)];
        if (control.kind == ControlKind::code_cell)
            row.code_cell = control.caption;
        else if (control.kind == ControlKind::description_line)
            row.description_line = control.caption;
    }
    remember_looked_up_code(ResultFrame::vin, {});
    remember_looked_up_code(ResultFrame::model, {});
}

std::string PageControls::typed_text(EntryBox box, std::size_t count) const {
    // A character is one or two UTF-16 units, so 2 * count units hold the first `count`
    // characters, however long the text in the box is.
    std::vector<char16_t> units(2 * count);
    const std::size_t read = read_entry_box_(box, units.data(), units.size());
    return leading_characters(std::u16string_view(units.data(), std::min(read, units.size())),
                              count);
}

std::string PageControls::code_cell_text(ResultFrame frame, std::size_t row) const {
    return rows(frame)[row].code_cell;
}

void PageControls::show_code_cell_text(ResultFrame frame, std::size_t row, std::string_view text) {
    rows(frame)[row].code_cell = text;
}

void PageControls::show_description_line(ResultFrame frame, std::size_t row,
                                         std::string_view text) {
    rows(frame)[row].description_line = text;
    written_frame_ = frame;
}

std::string PageControls::description_line_text(ResultFrame frame, std::size_t row) const {
    return rows(frame)[row].description_line;
}

const std::string& PageControls::description_line(ResultFrame frame, std::size_t row) const {
    return rows(frame)[row].description_line;
}

std::span<PageControls::Row> PageControls::rows(ResultFrame frame) {
    if (frame == ResultFrame::vin)
        return vin_rows_;
    return model_rows_;
}

std::span<const PageControls::Row> PageControls::rows(ResultFrame frame) const {
    if (frame == ResultFrame::vin)
        return vin_rows_;
    return model_rows_;
}

} // namespace platewise::web
