/*
 * Takes the first code points of a UTF-16 text as UTF-8, pairing surrogates and replacing a lone
 * surrogate with U+FFFD.
 */
#include "qt/typed_text.hpp"

#include <QChar>

namespace platewise {

namespace {

void append_utf8(std::string& out, char32_t code_point) {
    const auto byte = [&out](char32_t bits) {
        out.push_back(static_cast<char>(bits));
    };
    // Picks the 1 to 4 byte form by range; U+00E9 is under 0x800, so it becomes 0xC3 then 0xA9.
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

std::string leading_characters(QStringView text, std::size_t count) {
    std::string utf8;
    qsizetype at = 0;
    // A surrogate pair is one character: "a😀b" with count 2 gives "a" and the emoji's 4 bytes.
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken) {
        const QChar unit = text[at];
        if (unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            append_utf8(utf8, QChar::surrogateToUcs4(unit, text[at + 1]));
            at += 2;
        } else {
            // A high surrogate at the end, or a low one alone.
            append_utf8(utf8, unit.isSurrogate() ? char32_t{QChar::ReplacementCharacter}
                                                 : char32_t{unit.unicode()});
            at += 1;
        }
    }
    return utf8;
}

} // namespace platewise
