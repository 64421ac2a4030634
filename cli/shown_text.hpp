#pragma once

// How the program writes text that comes from the input, in every output format: the
// shown form. A well-formed UTF-8 character stands for itself, except that
//   - a byte that begins no well-formed character (decoding/text.hpp says which) is written
//     \xNN, with two upper-case hex digits, and so is each control character (U+0000 to
//     U+001F and U+007F), NUL included;
//   - a backslash is written \\, so that a typed "\x41" and the byte 0x41 never look alike.
// So the shown form is valid UTF-8 without control characters whatever the input, and the
// input can be read back from it byte for byte: nothing is lost, no two inputs merge.

#include "decoding/text.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace platewise::cli {

// Calls emit(piece) with the shown form of `text`, in order, in pieces (each valid only
// during the call).
template <typename Emit>
void for_each_shown_piece(std::string_view text, Emit&& emit) {
    static constexpr char hex_digits[] = "0123456789ABCDEF";
    std::size_t run = 0; // where the bytes that stand for themselves began
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            ++at;
            continue;
        }
        if (byte >= 0x80) {
            const std::size_t size = character_size(text, at);
            if (size > 1) {
                at += size;
                continue;
            }
        }
        if (run < at) {
            emit(text.substr(run, at - run));
        }
        if (byte == '\\') {
            emit(std::string_view("\\\\"));
        } else {
            const char escaped[4] = {'\\', 'x', hex_digits[byte >> 4], hex_digits[byte & 0xF]};
            emit(std::string_view(escaped, sizeof escaped));
        }
        ++at;
        run = at;
    }
    if (run < at) {
        emit(text.substr(run, at - run));
    }
}

// True when `text` is its own shown form and all ASCII: printable characters other than the
// backslash. Typed codes nearly always are.
inline bool plain_ascii(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '\\') {
            return false;
        }
    }
    return true;
}

// The shown form as a string.
std::string shown_text(std::string_view text);

// Characters of the shown form (for lining up columns).
std::size_t shown_width(std::string_view text);

// The input again from its shown form; false when `shown` is no shown form of any input.
bool read_shown_text(std::string_view shown, std::string& text);

} // namespace platewise::cli
