/*
 * Supplies the desktop and the control access that the shared commands work through. `QtDesktop`
 * turns UTF-8 text into Qt strings for the browser, the clipboard and the result announcer.
 * `DescribedControls` builds the widgets once and keeps them parallel to the description's control
 * list. It answers each lookup by scanning that list for a control of the wanted kind, frame and
 * row, and takes the widget at the same index. A missing control makes reads return empty strings
 * and writes do nothing.
 */
#include "qt/described_controls.hpp"

#include "qt/accessibility.hpp"
#include "qt/code_cell.hpp"
#include "qt/result_announcer.hpp"
#include "qt/typed_text.hpp"
#include "qt/utf8_text.hpp"
#include "qt/window_builder.hpp"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>

#include <utility>

namespace platewise {

QtDesktop::QtDesktop(ResultArea result_area) : result_area_(std::move(result_area)) {}

void QtDesktop::open_web_address(std::string_view address) {
    (void)QDesktopServices::openUrl(QUrl(from_utf8(address)));
}

void QtDesktop::copy_text(std::string_view text) {
    QGuiApplication::clipboard()->setText(from_utf8(text));
}

void QtDesktop::announce_result(ResultFrame frame, std::string_view text) {
    if (QWidget* area = result_area_ ? result_area_(frame) : nullptr)
        ResultAnnouncer::of(area)->announce(from_utf8(text));
}

// The lambdas capture this and call members only when a press or an announcement comes, by which
// time `widgets_` is filled.
DescribedControls::DescribedControls(const WindowDescription& description, QWidget* client)
    : description_(description), desktop_([this](ResultFrame frame) { return result_area(frame); }),
      widgets_(
          build_controls(client, description, [this](ControlCommand command) { press(command); })) {
    std::vector<QWidget*> in_reading_order;
    // `reading_order` gives pointers into `description_.controls`. Subtracting the array's start
    // gives each control's index, which is also its widget's index: a pointer to the third control
    // gives 2.
    for (const ControlDescription* control : reading_order(description_))
        in_reading_order.push_back(widgets_[std::size_t(control - description_.controls.data())]);
    set_reading_order(in_reading_order);
}

void DescribedControls::press(ControlCommand command) {
    run_control_command(command, *this, desktop_);
}

QWidget* DescribedControls::row_control(ControlKind kind, ResultFrame frame,
                                        std::size_t row) const {
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        const ControlDescription& control = description_.controls[i];
        // A negative `result_row` marks a control outside any result. It is tested before the
        // cast, which would otherwise turn -1 into the largest `size_t`.
        if (control.kind == kind && control.result_frame == frame && control.result_row >= 0 &&
            static_cast<std::size_t>(control.result_row) == row)
            return widgets_[i];
    }
    return nullptr;
}

QWidget* DescribedControls::result_area(ResultFrame frame) const {
    // The frame is found as the parent of the result's first description line. A result without a
    // row 0 line has no area, so it is not announced.
    QWidget* first_row = row_control(ControlKind::description_line, frame, 0);
    return first_row ? first_row->parentWidget() : nullptr;
}

CodeCell* DescribedControls::code_cell(ResultFrame frame, std::size_t row) const {
    return qobject_cast<CodeCell*>(row_control(ControlKind::code_cell, frame, row));
}

std::string DescribedControls::typed_text(EntryBox box, std::size_t count) const {
    // The first text box of the given entry that is a `QLineEdit` supplies the text; a matching
    // control of another widget type is passed over.
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        const ControlDescription& control = description_.controls[i];
        if (control.kind != ControlKind::text_box || control.entry != box)
            continue;
        if (const auto* entry = qobject_cast<const QLineEdit*>(widgets_[i]))
            return leading_characters(entry->text(), count);
    }
    return {};
}

std::string DescribedControls::code_cell_text(ResultFrame frame, std::size_t row) const {
    const CodeCell* cell = code_cell(frame, row);
    // `toStdString` returns UTF-8.
    return cell ? cell->text().toStdString() : std::string();
}

void DescribedControls::show_code_cell_text(ResultFrame frame, std::size_t row,
                                            std::string_view text) {
    // Goes through `CodeCell`'s private `set_text`, open to this class as a friend, so each change
    // is repainted and reported to accessibility.
    if (CodeCell* cell = code_cell(frame, row))
        cell->set_text(from_utf8(text));
}

void DescribedControls::show_description_line(ResultFrame frame, std::size_t row,
                                              std::string_view text) {
    // A row with no control, or whose widget is not a `QLabel`, takes no text.
    if (auto* line = qobject_cast<QLabel*>(row_control(ControlKind::description_line, frame, row)))
        line->setText(from_utf8(text));
}

std::string DescribedControls::description_line_text(ResultFrame frame, std::size_t row) const {
    const auto* line =
        qobject_cast<const QLabel*>(row_control(ControlKind::description_line, frame, row));
    return line ? line->text().toStdString() : std::string();
}

} // namespace platewise
