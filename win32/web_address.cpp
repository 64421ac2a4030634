#include "win32/web_address.hpp"

#include "win32/windows_api.hpp"

#include <shellapi.h>

namespace platewise::win32 {

void open_in_browser(const std::wstring& address) {
    (void)ShellExecuteW(nullptr, nullptr, address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

WebAddressOpener open_web_address = open_in_browser;

} // namespace platewise::win32
