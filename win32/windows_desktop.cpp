#include "win32/windows_desktop.hpp"

#include "win32/clipboard.hpp"
#include "win32/form.hpp"
#include "win32/live_region.hpp"
#include "win32/text_conversion.hpp"
#include "win32/web_address.hpp"

namespace platewise::win32 {

namespace {

// The frame that holds a frame's result rows, or null when the window has none.
HWND frame_window(const Form& window, ResultFrame frame) {
    std::string_view frame_name;
    for (const Form::PlacedControl& placed : window.controls()) {
        const ControlDescription& control = *placed.description;
        if (control.result_row >= 0 && control.result_frame == frame) {
            frame_name = control.parent;
            break;
        }
    }
    for (const Form::PlacedControl& placed : window.controls()) {
        if (!frame_name.empty() && placed.description->name == frame_name)
            return placed.window;
    }
    return nullptr;
}

} // namespace

void WindowsDesktop::open_web_address(std::string_view address) {
    win32::open_web_address(to_wide(address));
}

void WindowsDesktop::copy_text(std::string_view text) {
    // A clipboard that another program keeps held leaves what it had; nothing is shown.
    (void)put_on_clipboard(main_window_.handle(), text);
}

void WindowsDesktop::announce_result(ResultFrame frame, std::string_view text) {
    if (const HWND window = frame_window(main_window_, frame))
        announce_in_live_region(window, text);
}

} // namespace platewise::win32
