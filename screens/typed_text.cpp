/*
 * Converts the leading code points of a UTF-16 text to UTF-8, joining surrogate pairs and
 * replacing lone surrogates. It stops after `count` characters without reading the rest.
 */
#include "screens/typed_text.hpp"

namespace platewise {

namespace {

constexpr char32_t replacement_character = 0xFFFD;

bool is_high_surrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool is_low_surrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void append_utf8(std::string& out, char32_t code_point) {
    const auto byte = [&out](char32_t bits) {
        out.push_back(static_cast<char>(bits));
    };
    // One to four bytes by range: below 0x80 one, below 0x800 two, below 0x10000 three, otherwise
    // four; U+FFFD takes three.
    if (code_point < 0x80) {
        byte(code_point);
    } else if (code_point < 0x800) {
        byte(0xC0 | (code_point >> 6));
        byte(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        byte(0xE0 | (code_point >> 12));
        byte(0x80 | ((code_point >> 6) & 0x3F));
        byte(0x80 | (code_point & 0x3F));
    } else {
        byte(0xF0 | (code_point >> 18));
        byte(0x80 | ((code_point >> 12) & 0x3F));
        byte(0x80 | ((code_point >> 6) & 0x3F));
        byte(0x80 | (code_point & 0x3F));
    }
}

} // namespace

std::string leading_characters(std::u16string_view text, std::size_t count) {
    std::string utf8;
    std::size_t at = 0;
    // taken counts code points, so a surrogate pair uses one of `count`; a count of 0 gives an
    // empty string.
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken) {
        const char16_t unit = text[at];
        // A high surrogate that is the last unit has no partner to read and becomes U+FFFD.
        if (is_high_surrogate(unit) && at + 1 < text.size() && is_low_surrogate(text[at + 1])) {
            // For D800 DC00: (0xD800 - 0xD800) << 10, plus (0xDC00 - 0xDC00), plus 0x10000 gives
            // U+10000, written as four bytes.
            append_utf8(utf8, 0x10000 + ((char32_t{unit} - 0xD800) << 10) +
                                  (char32_t{text[at + 1]} - 0xDC00));
            at += 2;
        } else {
            const bool lone = is_high_surrogate(unit) || is_low_surrogate(unit);
            append_utf8(utf8, lone ? replacement_character : char32_t{unit});
            at += 1;
        }
    }
    return utf8;
}

} // namespace platewise
