#pragma once

// Text helpers shared by the VIN and model-number rules: every cut of the typed text and
// every comparison of typed text with a code goes through these two functions.
//
// Text is UTF-8. Positions count characters, not bytes, starting at 1. A character is one
// well-formed UTF-8 sequence as Unicode defines it (Unicode 15, table 3-7):
//
//   bytes  first      second     third      fourth
//   1      00..7F
//   2      C2..DF     80..BF
//   3      E0         A0..BF     80..BF
//   3      E1..EC     80..BF     80..BF
//   3      ED         80..9F     80..BF                (no surrogates)
//   3      EE..EF     80..BF     80..BF
//   4      F0         90..BF     80..BF     80..BF
//   4      F1..F3     80..BF     80..BF     80..BF
//   4      F4         80..8F     80..BF     80..BF     (nothing above U+10FFFF)
//
// So overlong forms (C0, C1, E0 80.., F0 80..), surrogates (ED A0..) and code points above
// U+10FFFF (F4 90.., F5..FF) are not well-formed. Any byte that does not begin a well-formed
// sequence -- a stray continuation byte, a lead byte whose continuation bytes are missing or
// wrong, a byte that can never appear in UTF-8 -- is one character on its own and is passed
// through unchanged. The bytes after it are read afresh, so one bad byte never swallows
// the good characters that follow it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace platewise {

// Number of bytes (1 to 4) of the character that starts at byte offset `at` of `text`.
// `at` must be less than text.size().
std::size_t character_size(std::string_view text, std::size_t at);

// The characters of `text` from the 1-based position `start`, at most `length` of them.
// Gives the empty string when `start` lies beyond the end of the text (or is 0, which names
// no position) and fewer characters when the text ends early. Scans only as far as the last
// character it returns, so the cost does not depend on how long the text is.
std::string slice_text(std::string_view text, std::size_t start, std::size_t length);

// The same characters as slice_text, as a view into `text`: nothing is copied or allocated.
std::string_view slice_view(std::string_view text, std::size_t start, std::size_t length);

// Where the first `Count` characters of `text` begin: element i is the byte offset of
// character i + 1, or text.size() when the text has no such character; element Count is
// where character Count ends. So the characters from position p, n of them, are
// text.substr(starts[p - 1], starts[p - 1 + n] - starts[p - 1]) for p + n - 1 <= Count.
// Reads only as far as character Count and allocates nothing.
template <std::size_t Count>
constexpr std::array<std::size_t, Count + 1> character_starts(std::string_view text) {
    std::array<std::size_t, Count + 1> starts{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < Count; ++i) {
        starts[i] = at;
        if (at < text.size()) {
            at += static_cast<unsigned char>(text[at]) < 0x80 ? 1 : character_size(text, at);
        }
    }
    starts[Count] = at;
    return starts;
}

// True when the first `count` bytes of `text` (all of it when shorter) are ASCII, so that
// each of them is one character: the common case, which needs no walk through the text.
inline bool leading_bytes_are_ascii(std::string_view text, std::size_t count) {
    const std::size_t head = text.size() < count ? text.size() : count;
    // Eight bytes at a time, then one at a time.
    std::uint64_t bits = 0;
    std::size_t i = 0;
    for (; i + 8 <= head; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        bits |= word;
    }
    for (; i < head; ++i) {
        bits |= static_cast<unsigned char>(text[i]);
    }
    return (bits & 0x8080808080808080u) == 0;
}

// True when the two whole texts are equal, ignoring the case of the ASCII letters A-Z only.
// Every other character, including accented and other non-ASCII letters, compares exactly.
// Defined here so that the rules' many one-letter comparisons cost no call.
constexpr bool same_text(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    const auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace platewise
