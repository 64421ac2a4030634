/*
 * Creates the data plate window, setting only its object name and title.
 */
#include "forms/data_plate_window.hpp"

namespace platewise {

DataPlateWindow::DataPlateWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Data Plate Location"));
}

} // namespace platewise
