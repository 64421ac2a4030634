/*
 * Reads UTF-8 one character at a time. read_lead_byte sorts a first byte by the table in text.hpp,
 * character_size checks the bytes that follow it, and slice_view steps through the text with
 * character_size to cut it by 1-based positions. A byte that begins no well-formed sequence counts
 * as a one-byte character.
 */
#include "decoding/text.hpp"

namespace platewise {

namespace {

bool in_range(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// Bytes a well-formed sequence starting with `lead` needs, and the allowed range of its
// second byte (the later bytes are always 80..BF). Zero length: `lead` begins no sequence.
struct LeadByte {
    std::size_t length;
    unsigned char second_low;
    unsigned char second_high;
};

// ED lies inside E1..EF, so it is tested first; otherwise it would get the wider second-byte
// range.
LeadByte read_lead_byte(unsigned char lead) {
    if (lead <= 0x7F) {
        return {1, 0, 0};
    }
    if (in_range(lead, 0xC2, 0xDF)) {
        return {2, 0x80, 0xBF};
    }
    if (lead == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    if (lead == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (in_range(lead, 0xE1, 0xEF)) {
        return {3, 0x80, 0xBF};
    }
    if (lead == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (in_range(lead, 0xF1, 0xF3)) {
        return {4, 0x80, 0xBF};
    }
    if (lead == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {0, 0, 0}; // 80..C1 and F5..FF
}

} // namespace

std::size_t character_size(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const LeadByte lead = read_lead_byte(byte(at));
    // The length check stops a sequence cut short by the end of the text from reading past that
    // end. The subtraction cannot wrap, because `at` is below text.size().
    if (lead.length <= 1 || text.size() - at < lead.length) {
        return 1;
    }
    // E0 80 80, for example, fails here because E0 needs A0..BF next. So E0 alone is one
    // character, and the next call starts afresh at 80.
    if (!in_range(byte(at + 1), lead.second_low, lead.second_high)) {
        return 1;
    }
    for (std::size_t i = 2; i < lead.length; ++i) {
        if (!in_range(byte(at + i), 0x80, 0xBF)) {
            return 1;
        }
    }
    return lead.length;
}

std::string slice_text(std::string_view text, std::size_t start, std::size_t length) {
    return std::string(slice_view(text, start, length));
}

std::string_view slice_view(std::string_view text, std::size_t start, std::size_t length) {
    if (start == 0 || length == 0) {
        return {};
    }
    std::size_t at = 0;
    // Skips start - 1 characters. Running out before that gives the empty view. For "AB" with
    // start 3, both characters are skipped and the substr below is empty.
    for (std::size_t skipped = 1; skipped < start; ++skipped) {
        if (at >= text.size()) {
            return {};
        }
        at += character_size(text, at);
    }
    const std::size_t first = at;
    // Stops after `length` characters or at the end of the text, whichever comes first.
    for (std::size_t taken = 0; taken < length && at < text.size(); ++taken) {
        at += character_size(text, at);
    }
    return text.substr(first, at - first);
}

} // namespace platewise
