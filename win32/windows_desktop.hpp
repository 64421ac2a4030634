#pragma once

// The desktop around the Windows program's windows, for the control commands: web addresses
// go to the user's browser, copied text to the clipboard, and a lookup's result to screen
// readers through its frame's live region.

#include "screens/control_commands.hpp"

#include <string_view>

namespace platewise::win32 {

class Form;

class WindowsDesktop final : public Desktop {
public:
    // `main_window` owns what is copied and holds the frames that announce results; it may
    // be built after this object, but before the first command.
    explicit WindowsDesktop(const Form& main_window) : main_window_(main_window) {}

    void open_web_address(std::string_view address) override;
    void copy_text(std::string_view text) override;
    void announce_result(ResultFrame frame, std::string_view text) override;

private:
    const Form& main_window_;
};

} // namespace platewise::win32
