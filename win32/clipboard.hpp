#pragma once

// Plain text onto the Windows clipboard, as every program reads it: UTF-16 with "\r\n" line
// ends (CF_UNICODETEXT).

#include "win32/windows_api.hpp"

#include <string>
#include <string_view>

namespace platewise::win32 {

// UTF-8 lines ended by "\n" as the clipboard's text: UTF-16, each "\n" as "\r\n".
std::wstring clipboard_text(std::string_view utf8_lines);

// Replaces what the clipboard holds with the text, `owner` owning it. Returns false, with the
// clipboard as it was, when the clipboard stays held by another program or the text cannot
// be handed over; nothing the user copies ends the program.
bool put_on_clipboard(HWND owner, std::string_view utf8_lines);

} // namespace platewise::win32
