#pragma once

// One secondary window for the whole run of the program: the object exists from its first
// use; its window is built in its initial state each time it is shown after having been
// closed, and showing it while it is open only brings that same window to the front.
// Closing a holder whose window is not open does nothing and shows nothing.

#include "win32/form.hpp"

#include <functional>
#include <memory>

namespace platewise::win32 {

class SecondaryWindow {
public:
    explicit SecondaryWindow(std::function<std::unique_ptr<Form>()> make)
        : make_(std::move(make)) {}

    void show() { object().open(); }
    void close() { object().close(); }

private:
    Form& object() {
        if (!form_)
            form_ = make_();
        return *form_;
    }

    std::function<std::unique_ptr<Form>()> make_;
    std::unique_ptr<Form> form_;
};

} // namespace platewise::win32
