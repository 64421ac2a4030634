#pragma once

// What the two lookups need of the main window, whatever draws it: the typed text of the
// two entry boxes, and the texts of the result rows. Each frontend's main window
// implements it; the lookups (lookups.hpp) are written once against it.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace platewise {

enum class EntryBox {
    vin,          // Text1
    model_number, // Text2
};

enum class ResultFrame {
    vin,   // Frame1: row k - 1 shows VIN field k
    model, // Frame2: rows from top to bottom, as model_rows (result_rows.hpp)
};

class MainWindowControls {
public:
    virtual ~MainWindowControls() = default;

    // The first `count` characters (code points) of the box's text, as UTF-8. Text
    // that has no UTF-8 form (a lone UTF-16 surrogate) reads as U+FFFD, one character.
    virtual std::string typed_text(EntryBox box, std::size_t count) const = 0;

    // The text a code cell shows, as UTF-8; rows count from 0 at the top.
    virtual std::string code_cell_text(ResultFrame frame, std::size_t row) const = 0;

    // Show a text in a code cell. Only write_code_cell() calls this, so that the change
    // hook of a VIN code cell runs for every write that changes it.
    virtual void show_code_cell_text(ResultFrame frame, std::size_t row, std::string_view text) = 0;

    // Show a text in a description line.
    virtual void show_description_line(ResultFrame frame, std::size_t row,
                                       std::string_view text) = 0;

    // The text a description line shows, as UTF-8.
    virtual std::string description_line_text(ResultFrame frame, std::size_t row) const = 0;

    // The code that the last lookup of a frame read from its entry box (as far as the rules
    // read it), which heads the frame's result text; empty before the first lookup. Kept
    // here rather than read from the box, which may have been edited since.
    const std::string& looked_up_code(ResultFrame frame) const {
        return looked_up_codes_[static_cast<std::size_t>(frame)];
    }
    void remember_looked_up_code(ResultFrame frame, std::string_view code) {
        looked_up_codes_[static_cast<std::size_t>(frame)] = code;
    }

private:
    std::array<std::string, 2> looked_up_codes_{};
};

} // namespace platewise
