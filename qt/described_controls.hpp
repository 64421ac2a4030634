#pragma once

// The controls of a window drawn from its description, and where their presses go: each
// press runs its command (screens/control_commands.hpp) on this window's controls, with
// the desktop's browser for the web address. The lookups find the entry boxes, code cells
// and description lines through their descriptions' entry box and result row; a window
// without them reads empty boxes and cells, and writes nowhere.

#include "screens/control_commands.hpp"
#include "screens/main_window_controls.hpp"
#include "screens/window_description.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace platewise {

class CodeCell;

// The desktop of the commands: web addresses go to QDesktopServices, which opens them in
// the user's browser (a failure to open one is ignored without a message), copied text to
// the clipboard, and a result to screen readers through the announcer of the widget that
// shows it (qt/result_announcer.hpp); a result with nowhere to go is not announced.
class QtDesktop : public Desktop {
public:
    using ResultArea = std::function<QWidget*(ResultFrame)>;
    explicit QtDesktop(ResultArea result_area = {});

    void open_web_address(std::string_view address) override;
    void copy_text(std::string_view text) override;
    void announce_result(ResultFrame frame, std::string_view text) override;

private:
    ResultArea result_area_;
};

class DescribedControls : public MainWindowControls {
public:
    // Builds the description's controls on `client`.
    DescribedControls(const WindowDescription& description, QWidget* client);
    DescribedControls(const DescribedControls&) = delete;
    DescribedControls& operator=(const DescribedControls&) = delete;

    // Runs a command as a press of a control does.
    void press(ControlCommand command);

    std::string typed_text(EntryBox box, std::size_t count) const override;
    std::string code_cell_text(ResultFrame frame, std::size_t row) const override;
    void show_code_cell_text(ResultFrame frame, std::size_t row, std::string_view text) override;
    void show_description_line(ResultFrame frame, std::size_t row, std::string_view text) override;
    std::string description_line_text(ResultFrame frame, std::size_t row) const override;

private:
    // The widget of the first control of the kind that shows the row, or null.
    QWidget* row_control(ControlKind kind, ResultFrame frame, std::size_t row) const;
    CodeCell* code_cell(ResultFrame frame, std::size_t row) const;
    // The frame that holds the rows of a result, or null.
    QWidget* result_area(ResultFrame frame) const;

    const WindowDescription& description_;
    QtDesktop desktop_;
    std::vector<QWidget*> widgets_; // one for each control, in the description's order
};

} // namespace platewise
