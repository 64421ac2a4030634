#pragma once

// Opening a web address in the user's default browser, through the Windows shell.

#include <string>

namespace platewise::win32 {

using WebAddressOpener = void (*)(const std::wstring& address);

// Hands the address to the shell (ShellExecuteW with the default verb, no owner window,
// SW_SHOWNORMAL) and returns at once: the program does not wait for the browser, and a
// failure to open the address is ignored without a message.
void open_in_browser(const std::wstring& address);

// What opening the web address calls: open_in_browser, unless the program is run under a
// test that records the calls instead.
extern WebAddressOpener open_web_address;

} // namespace platewise::win32
