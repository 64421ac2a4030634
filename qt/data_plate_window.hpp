#pragma once

#include <QWidget>

namespace platewise {

// The data plate window: where the data plate sits on the car, and where the VIN and
// the model number stand on it. Two photographs and two texts; nothing in the window
// does anything. It cannot be resized and has no taskbar button.
class DataPlateWindow : public QWidget {
    Q_OBJECT

public:
    explicit DataPlateWindow(QWidget* parent = nullptr);
};

} // namespace platewise
