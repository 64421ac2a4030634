#pragma once

// The data plate window: where the data plate sits on the car, and where the VIN and the
// model number stand on it. Two photographs and two texts; nothing in the window does
// anything. It has a fixed dialog border, a close box only, and no taskbar button.

#include "win32/form.hpp"

namespace platewise::win32 {

inline constexpr wchar_t data_plate_window_class[] = L"PlatewiseForm3";

class DataPlateWindow : public Form {
public:
    // `owner` is a window that is never shown: a window with an owner has no taskbar button,
    // and an owner that is not the main window leaves this one free to lie behind the main
    // window, to stay when the main window is minimized, and to be closed on its own.
    explicit DataPlateWindow(HWND owner);

protected:
    void build() override;

private:
    HWND owner_;
};

} // namespace platewise::win32
