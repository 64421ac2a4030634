/*
 * Builds a frame's plain-text result from the window's looked-up code and its description lines,
 * one line per row.
 */
#include "screens/result_text.hpp"

#include "screens/result_rows.hpp"

#include <string_view>

namespace platewise {

std::string result_text(const MainWindowControls& window, ResultFrame frame) {
    // The words that name the code, as the command-line decoder names them.
    const std::string_view kind = frame == ResultFrame::vin ? "VIN" : "Model number";
    const std::size_t rows = frame == ResultFrame::vin ? vin_rows.size() : model_rows.size();

    std::string text(kind);
    // With no code looked up, the heading is the bare kind, "VIN" or "Model number"; the model
    // frame always gives 1 + 8 = 9 lines.
    if (const std::string& code = window.looked_up_code(frame); !code.empty())
        text.append(" ").append(code);
    text.push_back('\n');
    for (std::size_t row = 0; row < rows; ++row)
        text.append(window.description_line_text(frame, row)).push_back('\n');
    return text;
}

} // namespace platewise
