#pragma once

// The main window: the VIN and model-number entry boxes, their buttons, the two frames
// of result rows and the menu bar. The lookups and the menu commands are the program's
// own (screens/); this window builds the controls and hands their events over.

#include "qt/about_window.hpp"
#include "qt/code_cell.hpp"
#include "qt/data_plate_window.hpp"
#include "qt/secondary_window.hpp"
#include "screens/main_window_controls.hpp"
#include "screens/program_windows.hpp"

#include <QMainWindow>

#include <array>

class QLabel;
class QLineEdit;

namespace platewise {

class MainWindow : public QMainWindow, private MainWindowControls, private ProgramWindows {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_vin_area(QWidget* client);
    void build_model_area(QWidget* client);
    void build_menu_bar();
    void place_on_screen();

    // MainWindowControls, for the lookups.
    std::string typed_text(EntryBox box, std::size_t count) const override;
    std::string code_cell_text(ResultFrame frame, std::size_t row) const override;
    void show_code_cell_text(ResultFrame frame, std::size_t row, std::string_view text) override;
    void show_description_line(ResultFrame frame, std::size_t row, std::string_view text) override;

    // ProgramWindows, for the menu commands and the close hook.
    void show_secondary_window(SecondaryWindowKind window) override;
    void close_secondary_window(SecondaryWindowKind window) override;
    void close_main_window() override;

    CodeCell* code_cell(ResultFrame frame, std::size_t row) const;
    QLabel* description_line(ResultFrame frame, std::size_t row) const;

    QLineEdit* vin_box_ = nullptr;
    QLineEdit* model_box_ = nullptr;
    std::array<CodeCell*, 10> vin_cells_{};
    std::array<QLabel*, 10> vin_lines_{};
    std::array<CodeCell*, 8> model_cells_{};
    std::array<QLabel*, 8> model_lines_{};

    SecondaryWindow<AboutWindow> about_window_;
    SecondaryWindow<DataPlateWindow> data_plate_window_;
};

} // namespace platewise
