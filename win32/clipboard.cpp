#include "win32/clipboard.hpp"

#include "win32/text_conversion.hpp"

#include <cstring>

namespace platewise::win32 {

namespace {

// Another program may hold the clipboard for a moment: a few tries before giving up.
constexpr int opening_tries = 5;
constexpr DWORD pause_between_tries_ms = 20;

bool open_clipboard(HWND owner) {
    for (int attempt = 0; attempt < opening_tries; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        Sleep(pause_between_tries_ms);
    }
    return false;
}

// The text in movable global memory with its closing zero, as SetClipboardData takes it;
// null when there is no memory for it.
HGLOBAL global_copy(const std::wstring& text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return nullptr;
    void* target = GlobalLock(memory);
    if (!target) {
        GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(target, text.c_str(), bytes);
    GlobalUnlock(memory);
    return memory;
}

} // namespace

std::wstring clipboard_text(std::string_view utf8_lines) {
    const std::wstring wide = to_wide(utf8_lines);
    std::wstring text;
    text.reserve(wide.size() + wide.size() / 16);
    for (const wchar_t character : wide) {
        if (character == L'\n')
            text += L'\r';
        text += character;
    }
    return text;
}

bool put_on_clipboard(HWND owner, std::string_view utf8_lines) {
    const HGLOBAL memory = global_copy(clipboard_text(utf8_lines));
    if (!memory)
        return false;
    if (!open_clipboard(owner)) {
        GlobalFree(memory);
        return false;
    }
    const bool handed_over = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    // Once handed over, the memory is the clipboard's.
    if (!handed_over)
        GlobalFree(memory);
    return handed_over;
}

} // namespace platewise::win32
