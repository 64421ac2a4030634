#pragma once

// One secondary window for the whole run of the program: the object exists from its first
// use; its window is built in its initial state each time it is shown after having been
// closed, and showing it while it is open only brings that same window to the front.
// Closing a holder whose window is not open does nothing and shows nothing.

#include "win32/form.hpp"

#include <memory>

namespace platewise::win32 {

class SecondaryWindow {
public:
    SecondaryWindow(const WindowDescription& description, CommandRouter& commands)
        : description_(description), commands_(commands) {}

    void show() { object().open(); }
    void close() { object().close(); }

private:
    Form& object() {
        if (!form_)
            form_ = std::make_unique<Form>(description_, commands_);
        return *form_;
    }

    const WindowDescription& description_;
    CommandRouter& commands_;
    std::unique_ptr<Form> form_;
};

} // namespace platewise::win32
