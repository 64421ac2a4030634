#pragma once

// The main window's entry boxes and result rows as the page's WebAssembly module keeps them.
// The lookups read the typed text from the page's entry boxes and write the result rows
// here; the page then shows each row's texts in its elements.

#include "screens/main_window_controls.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace platewise::web {

// Reads up to `max_units` UTF-16 units of an entry box's text into `units`; returns how many
// it read. The page provides it.
using ReadEntryBox = std::size_t (*)(EntryBox box, char16_t* units, std::size_t max_units);

class PageControls final : public MainWindowControls {
public:
    explicit PageControls(ReadEntryBox read_entry_box);

    // Every result row as the main window opens: empty code cells, design captions.
    void reset_to_design_state();

    std::string typed_text(EntryBox box, std::size_t count) const override;
    std::string code_cell_text(ResultFrame frame, std::size_t row) const override;
    void show_code_cell_text(ResultFrame frame, std::size_t row, std::string_view text) override;
    void show_description_line(ResultFrame frame, std::size_t row, std::string_view text) override;

    std::string description_line_text(ResultFrame frame, std::size_t row) const override;

    const std::string& description_line(ResultFrame frame, std::size_t row) const;

    // The frame whose description lines were written last since forget_written_frame(): the
    // frame a lookup has just filled.
    std::optional<ResultFrame> written_frame() const { return written_frame_; }
    void forget_written_frame() { written_frame_.reset(); }

private:
    struct Row {
        std::string code_cell;
        std::string description_line;
    };

    std::span<Row> rows(ResultFrame frame);
    std::span<const Row> rows(ResultFrame frame) const;

    ReadEntryBox read_entry_box_;
    std::array<Row, 10> vin_rows_;
    std::array<Row, 8> model_rows_;
    std::optional<ResultFrame> written_frame_;
};

} // namespace platewise::web
