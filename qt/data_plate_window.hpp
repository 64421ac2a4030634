#pragma once

#include "qt/described_window.hpp"

namespace platewise {

// The data plate window (screens/data_plate_window_description.hpp): where the data plate
// sits on the car, and where the VIN and the model number stand on it. It cannot be
// resized and has no taskbar button.
class DataPlateWindow : public DescribedWindow {
    Q_OBJECT

public:
    explicit DataPlateWindow(QWidget* parent = nullptr);
};

} // namespace platewise
