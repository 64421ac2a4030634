#pragma once

// The main window: the VIN and model-number entry boxes, their buttons, the two frames
// of result rows and the menu bar.

#include "forms/about_window.hpp"
#include "forms/code_cell.hpp"
#include "forms/data_plate_window.hpp"
#include "forms/secondary_window.hpp"

#include <QMainWindow>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;

namespace platewise {

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The menu commands.
    void show_about();
    void show_data_plate_location();
    void exit_program();

    SecondaryWindow<AboutWindow>& about_window() { return about_window_; }
    SecondaryWindow<DataPlateWindow>& data_plate_window() { return data_plate_window_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_vin_area(QWidget* client);
    void build_model_area(QWidget* client);
    void build_menu_bar();
    void place_on_screen();

    // Click of "Get VIN Info", and the change hook of the VIN code cell of one field.
    void look_up_vin();
    void vin_cell_changed(int field);
    // Click of "Get Model Info".
    void look_up_model_number();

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
