#pragma once

// A main window without a window system: the texts of the entry boxes and result rows,
// and a log of every write in the order it happened.

#include "screens/main_window_controls.hpp"

#include <array>
#include <string>
#include <vector>

namespace platewise::testing {

class FakeMainWindow : public MainWindowControls {
public:
    std::string vin;
    std::string model_number;
    std::array<std::string, 10> vin_cells{};
    std::array<std::string, 10> vin_lines{};
    std::array<std::string, 8> model_cells{};
    std::array<std::string, 8> model_lines{};
    // "cell vin 0 = JN1", "line model 7 = Country :" ...
    std::vector<std::string> writes;

    std::string typed_text(EntryBox box, std::size_t count) const override {
        // Test texts are ASCII, so a byte is a character.
        return (box == EntryBox::vin ? vin : model_number).substr(0, count);
    }
    std::string code_cell_text(ResultFrame frame, std::size_t row) const override {
        return cells(frame)[row];
    }
    void show_code_cell_text(ResultFrame frame, std::size_t row, std::string_view text) override {
        cells(frame)[row] = text;
        log("cell", frame, row, text);
    }
    void show_description_line(ResultFrame frame, std::size_t row, std::string_view text) override {
        (frame == ResultFrame::vin ? vin_lines.data() : model_lines.data())[row] = text;
        log("line", frame, row, text);
    }
    std::string description_line_text(ResultFrame frame, std::size_t row) const override {
        return (frame == ResultFrame::vin ? vin_lines.data() : model_lines.data())[row];
    }

private:
    std::string* cells(ResultFrame frame) {
        return frame == ResultFrame::vin ? vin_cells.data() : model_cells.data();
    }
    const std::string* cells(ResultFrame frame) const {
        return frame == ResultFrame::vin ? vin_cells.data() : model_cells.data();
    }
    void log(const char* what, ResultFrame frame, std::size_t row, std::string_view text) {
        writes.push_back(std::string(what) + (frame == ResultFrame::vin ? " vin " : " model ") +
                         std::to_string(row) + " = " + std::string(text));
    }
};

} // namespace platewise::testing
