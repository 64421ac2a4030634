#pragma once

#include <QWidget>

namespace platewise {

// The data plate window: where the data plate sits on the car, and where the VIN and
// the model number stand on it.
class DataPlateWindow : public QWidget {
public:
    explicit DataPlateWindow(QWidget* parent = nullptr);
};

} // namespace platewise
