/*
 * Converts between UTF-8 and the UTF-16 of Windows. to_wide calls MultiByteToWideChar twice, once
 * to measure and once to convert. to_utf8 hands the text, viewed as char16_t, to
 * leading_characters. window_text reads only as many UTF-16 units as the wanted characters can
 * need.
 */
#include "win32/text_conversion.hpp"

#include "screens/typed_text.hpp"
#include "win32/system_error.hpp"

#include <algorithm>
#include <limits>

namespace platewise::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows keeps text as UTF-16");

std::wstring to_wide(std::string_view utf8) {
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    // With a null buffer, this first call only measures; 0 means the input could not be converted.
    const int wide_size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    if (wide_size <= 0)
        throw_last_error("MultiByteToWideChar");
    std::wstring wide(static_cast<std::size_t>(wide_size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), wide_size);
    return wide;
}

std::string to_utf8(std::wstring_view text, std::size_t count) {
    return leading_characters(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()), count);
}

std::string window_text(HWND window, std::size_t count) {
    // An empty text and a failure both read as 0 characters: ask for the window first.
    if (!IsWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        throw_last_error("GetWindowTextW");
    }
    // `count` characters take at most two UTF-16 units each.
    const std::size_t most = std::numeric_limits<int>::max() - 1;
    // For example, a count of 3 reads at most 6 units. The default npos, or any count too large to
    // double, is capped just below INT_MAX.
    const std::size_t wanted = count >= most / 2 ? most : 2 * count;
    const auto length = static_cast<std::size_t>(GetWindowTextLengthW(window));
    // The +1 is room for the terminating null that GetWindowTextW always writes.
    std::wstring text(std::min(wanted, length) + 1, L'\0');
    const int read = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    // read can be shorter than the buffer, and a negative value is clamped to empty.
    text.resize(static_cast<std::size_t>(std::max(read, 0)));
    return to_utf8(text, count);
}

void set_window_text(HWND window, std::string_view utf8) {
    if (!SetWindowTextW(window, to_wide(utf8).c_str()))
        throw_last_error("SetWindowTextW");
}

} // namespace platewise::win32
