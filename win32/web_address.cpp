#include "win32/web_address.hpp"

#include "win32/system_library.hpp"
#include "win32/windows_api.hpp"

#include <shellapi.h>

namespace platewise::win32 {

void open_in_browser(const std::wstring& address) {
    // The function is loaded on the first call and kept for the run. Its return value is thrown
    // away, so a failure to open the address stays silent.
    static const auto shell_execute =
        system_function<decltype(&ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    (void)shell_execute(nullptr, nullptr, address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

WebAddressOpener open_web_address = open_in_browser;

} // namespace platewise::win32
