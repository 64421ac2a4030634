/*
 * Binds the data plate window to its fixed description; `DescribedWindow` does the rest.
 */
#include "qt/data_plate_window.hpp"

#include "screens/data_plate_window_description.hpp"

namespace platewise {

DataPlateWindow::DataPlateWindow(QWidget* parent)
    : DescribedWindow(data_plate_window_description, parent) {}

} // namespace platewise
