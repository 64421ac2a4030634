#pragma once

// The one place where the Windows program's UTF-16 meets the UTF-8 of the rules and tables.

#include "win32/windows_api.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace platewise::win32 {

// UTF-8 of the tables and the rules as UTF-16 for the window system.
std::wstring to_wide(std::string_view utf8);

// UTF-16 from the window system as UTF-8: the first `count` characters (code points), all
// of them by default. A lone surrogate becomes U+FFFD.
std::string to_utf8(std::wstring_view text, std::size_t count = std::string::npos);

// The first `count` characters of a window's text, as UTF-8; reads no more of the text than
// those characters can take. Throws std::system_error when the window cannot be read.
std::string window_text(HWND window, std::size_t count = std::string::npos);

// Sets a window's text from UTF-8; throws std::system_error when it cannot.
void set_window_text(HWND window, std::string_view utf8);

} // namespace platewise::win32
