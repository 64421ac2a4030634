#pragma once

// A top-level window that is never shown, to own the windows that must have no taskbar
// button of their own: Windows gives a taskbar button to an unowned window only.

#include "win32/windows_api.hpp"

namespace platewise::win32 {

class HiddenOwner {
public:
    HiddenOwner();
    HiddenOwner(const HiddenOwner&) = delete;
    HiddenOwner& operator=(const HiddenOwner&) = delete;
    ~HiddenOwner();

    HWND handle() const { return window_; }

private:
    HWND window_ = nullptr;
};

} // namespace platewise::win32
