#include "qt/main_window.hpp"

#include "decoding/vin.hpp"
#include "qt/accessibility.hpp"
#include "qt/command_button.hpp"
#include "qt/design_font.hpp"
#include "qt/program_resource.hpp"
#include "qt/twips.hpp"
#include "qt/typed_text.hpp"
#include "qt/window_frame.hpp"
#include "qt/window_placement.hpp"
#include "screens/accessible_names.hpp"
#include "screens/lookups.hpp"
#include "screens/main_window_layout.hpp"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <limits>
#include <string_view>
#include <utility>

namespace platewise {

namespace layout = main_window_layout;

namespace {

void place(QWidget* widget, const layout::Control& control) {
    widget->setObjectName(QString::fromUtf8(control.name));
    widget->setGeometry(twips::rect(control.left, control.top, control.width, control.height));
}

QLabel* make_label(QWidget* parent, const layout::Control& control) {
    auto* label = new QLabel(QString::fromUtf8(control.caption), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(label, control);
    return label;
}

QLineEdit* make_text_box(QWidget* parent, const layout::Control& control) {
    auto* box = new QLineEdit(parent);
    box->setFont(design_font(layout::text_box_font));
    box->setMaxLength(std::numeric_limits<int>::max());
    place(box, control);
    return box;
}

QPushButton* make_button(QWidget* parent, const layout::Control& control) {
    auto* button = new CommandButton(QString::fromUtf8(control.caption), parent);
    place(button, control);
    return button;
}

QGroupBox* make_frame(QWidget* parent, const layout::Control& control) {
    auto* frame = new QGroupBox(QString::fromUtf8(control.caption), parent);
    place(frame, control);
    return frame;
}

// One result row of a frame: the code cell and, beside it, its description line.
std::pair<CodeCell*, QLabel*> make_result_row(QGroupBox* frame, int row, std::string_view cell_name,
                                              std::string_view line_name,
                                              std::string_view caption) {
    const int top = layout::row_top(row);
    auto* cell = new CodeCell(QString::fromUtf8(accessible_names::field_name(caption)), frame);
    cell->setObjectName(QString::fromUtf8(cell_name));
    cell->setGeometry(
        twips::rect(layout::code_cell_left, top, layout::code_cell_width, layout::row_height));
    auto* line = new QLabel(QString::fromUtf8(caption), frame);
    line->setObjectName(QString::fromUtf8(line_name));
    line->setTextFormat(Qt::PlainText);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    line->setGeometry(twips::rect(layout::description_line_left, top,
                                  layout::description_line_width, layout::row_height));
    return {cell, line};
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    install_accessible_interfaces();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(layout::title));
    setWindowIcon(window_icon(layout::icon));
    setFont(design_font(layout::font));

    // The client area clips the controls when the window is made smaller than its laid-out
    // size; nothing moves when it is resized.
    auto* client = new QWidget(this);
    setCentralWidget(client);

    build_vin_area(client);
    build_model_area(client);
    build_menu_bar();

    // Tab runs Text1, Command2, Command1, Text2 and back to Text1; labels and frames
    // take no focus.
    auto* vin_button = findChild<QPushButton*>(QString::fromUtf8(layout::vin_button.name));
    auto* model_button = findChild<QPushButton*>(QString::fromUtf8(layout::model_button.name));
    setTabOrder(vin_box_, vin_button);
    setTabOrder(vin_button, model_button);
    setTabOrder(model_button, model_box_);
    vin_box_->setFocus();

    place_on_screen();
}

void MainWindow::build_vin_area(QWidget* client) {
    auto* prompt = make_label(client, layout::vin_prompt);
    vin_box_ = make_text_box(client, layout::vin_box);
    prompt->setBuddy(vin_box_);
    auto* button = make_button(client, layout::vin_button);
    connect(button, &QPushButton::clicked, this, [this] { look_up_vin(*this); });

    auto* frame = make_frame(client, layout::vin_frame);
    for (const VinField& field : vin_fields) {
        auto [cell, line] = make_result_row(frame, field.number, field.code_cell,
                                            field.description_line, field.bare_caption);
        vin_cells_[field.number - 1] = cell;
        vin_lines_[field.number - 1] = line;
    }
}

void MainWindow::build_model_area(QWidget* client) {
    auto* prompt = make_label(client, layout::model_prompt);
    model_box_ = make_text_box(client, layout::model_box);
    prompt->setBuddy(model_box_);
    auto* button = make_button(client, layout::model_button);
    connect(button, &QPushButton::clicked, this, [this] { look_up_model_number(*this); });

    auto* frame = make_frame(client, layout::model_frame);
    for (std::size_t i = 0; i < layout::model_rows.size(); ++i) {
        const layout::ModelRow& row = layout::model_rows[i];
        auto [cell, line] = make_result_row(frame, static_cast<int>(i) + 1, row.code_cell,
                                            row.description_line, row.design_caption);
        model_cells_[i] = cell;
        model_lines_[i] = line;
    }
    for (const layout::Control& marker : layout::legend_markers) {
        QLabel* label = make_label(frame, marker);
        label->setFont(design_font(layout::legend_marker_font));
        name_for_screen_readers(label, accessible_names::legend_markers);
    }
    make_label(frame, layout::legend_text)->setWordWrap(true);
}

void MainWindow::place_on_screen() {
    // The client area's top-left corner goes to its place on the screen; the frame and
    // the menu bar lie outside it.
    menuBar()->setNativeMenuBar(false);
    const QSize client = twips::size(layout::client_width, layout::client_height);
    give_window_frame(this, layout::frame, client);
    const int menu_height = menuBar()->sizeHint().height();
    const QPoint client_corner =
        twips::point(layout::client_left_on_screen, layout::client_top_on_screen);
    open_at_design_place(this, QRect(client_corner - QPoint(0, menu_height),
                                     QSize(client.width(), client.height() + menu_height)));
}

CodeCell* MainWindow::code_cell(ResultFrame frame, std::size_t row) const {
    return frame == ResultFrame::vin ? vin_cells_.at(row) : model_cells_.at(row);
}

QLabel* MainWindow::description_line(ResultFrame frame, std::size_t row) const {
    return frame == ResultFrame::vin ? vin_lines_.at(row) : model_lines_.at(row);
}

std::string MainWindow::typed_text(EntryBox box, std::size_t count) const {
    const QLineEdit* entry = box == EntryBox::vin ? vin_box_ : model_box_;
    return leading_characters(entry->text(), count);
}

std::string MainWindow::code_cell_text(ResultFrame frame, std::size_t row) const {
    return code_cell(frame, row)->text().toStdString();
}

void MainWindow::show_code_cell_text(ResultFrame frame, std::size_t row, std::string_view text) {
    code_cell(frame, row)->set_text(QString::fromUtf8(text));
}

void MainWindow::show_description_line(ResultFrame frame, std::size_t row, std::string_view text) {
    description_line(frame, row)->setText(QString::fromUtf8(text));
}

} // namespace platewise
