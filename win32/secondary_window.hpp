#pragma once

// One secondary window for the whole run of the program: the object exists from its first
// use; its window is built in its initial state each time it is shown after having been
// closed, and showing it while it is open only brings that same window to the front.
// Closing a holder whose window is not open does nothing and shows nothing.

#include "win32/windows_api.hpp"

#include <functional>
#include <memory>

namespace platewise::win32 {

template <class Window>
class SecondaryWindow {
public:
    explicit SecondaryWindow(std::function<std::unique_ptr<Window>()> make)
        : make_(std::move(make)) {}

    void show() { object().show(); }
    void close() { object().close(); }

    // The open window, or null while it is closed.
    HWND handle() const { return window_ ? window_->handle() : nullptr; }

private:
    Window& object() {
        if (!window_)
            window_ = make_();
        return *window_;
    }

    std::function<std::unique_ptr<Window>()> make_;
    std::unique_ptr<Window> window_;
};

} // namespace platewise::win32
