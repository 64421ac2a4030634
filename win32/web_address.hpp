#pragma once

// Opening a web address in the user's default browser, through the Windows shell.

#include "screens/control_commands.hpp"

#include <string>
#include <string_view>

namespace platewise::win32 {

using WebAddressOpener = void (*)(const std::wstring& address);

// Hands the address to the shell (ShellExecuteW with the default verb, no owner window,
// SW_SHOWNORMAL) and returns at once: the program does not wait for the browser, and a
// failure to open the address is ignored without a message.
void open_in_browser(const std::wstring& address);

// What opening the web address calls: open_in_browser, unless the program is run under a
// test that records the calls instead.
extern WebAddressOpener open_web_address;

// The desktop of the control commands: web addresses go to open_web_address, copied text to
// the clipboard.
class WindowsDesktop final : public Desktop {
public:
    void open_web_address(std::string_view address) override;
    void copy_text(std::string_view text) override;
    void announce_result(ResultFrame frame, std::string_view text) override;
};

} // namespace platewise::win32
