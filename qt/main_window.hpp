#pragma once

// The main window (screens/main_window_description.hpp): its controls on the client area
// below the menu bar, drawn from its description, and the program's other two windows,
// which its menu commands open and its closing closes.

#include "qt/about_window.hpp"
#include "qt/data_plate_window.hpp"
#include "qt/described_controls.hpp"
#include "qt/secondary_window.hpp"
#include "screens/program_windows.hpp"

#include <QMainWindow>

#include <memory>

namespace platewise {

class MainWindow : public QMainWindow, private ProgramWindows {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // ProgramWindows, for the menu commands and the close hook.
    void show_secondary_window(SecondaryWindowKind window) override;
    void close_secondary_window(SecondaryWindowKind window) override;
    void close_main_window() override;

    std::unique_ptr<DescribedControls> controls_;
    SecondaryWindow<AboutWindow> about_window_;
    SecondaryWindow<DataPlateWindow> data_plate_window_;
};

} // namespace platewise
