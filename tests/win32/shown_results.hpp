#pragma once

// A frame's result as the main window shows it, read from its controls: a header line, then
// each description line from top to bottom, each line ended by `line_end`.

#include "screens/main_window_controls.hpp"
#include "screens/result_rows.hpp"
#include "window_testing.hpp"

#include <string>
#include <string_view>

namespace platewise::win32::testing {

inline std::wstring shown_result(HWND main_window, ResultFrame frame, std::wstring_view header,
                                 std::wstring_view line_end) {
    std::wstring text = std::wstring(header) + std::wstring(line_end);
    const auto add = [&](const ResultRow& row) {
        text += text_of(control_of(main_window, row.description_line.name));
        text += line_end;
    };
    if (frame == ResultFrame::vin) {
        for (const ResultRow& row : vin_rows)
            add(row);
    } else {
        for (const ModelRow& row : model_rows)
            add(row.row);
    }
    return text;
}

} // namespace platewise::win32::testing
