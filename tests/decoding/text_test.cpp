/*
 * Pins down how slice_text splits text into 1-based character positions and how same_text compares
 * whole texts. Utf8Positions takes byte strings with their expected characters and reads each
 * position plus a few ranges: a well-formed UTF-8 sequence is one position, and each byte of a
 * malformed, truncated, overlong, surrogate or out-of-range sequence is a position of its own. The
 * SliceText tests cover start and length edge cases and a megabyte text; the SameText tests check
 * that case folds only for ASCII letters.
 */
#include "decoding/text.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platewise::same_text;
using platewise::slice_text;

// How a text splits into characters (positions): each case lists its characters in order.
struct Utf8Case {
    const char* name;
    std::string text;
    std::vector<std::string> characters;
};

void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << c.name;
}

class Utf8Positions : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Positions, EachPositionIsOneWholeCharacter) {
    const Utf8Case& c = GetParam();
    // The bytes after the end of the text are continuation bytes: a read past the end would
    // complete a truncated character there and change the result.
    const std::string buffer = c.text + "\x80\x80\x80";
    // The view ends before the padding, so "A\xC3" must still give "\xC3" alone and not
    // "\xC3\x80".
    const std::string_view text(buffer.data(), c.text.size());
    const std::size_t n = c.characters.size();
    for (std::size_t p = 1; p <= n; ++p) {
        EXPECT_EQ(slice_text(text, p, 1), c.characters[p - 1]) << "position " << p;
    }
    // One past the last character yields an empty slice, not an error.
    EXPECT_EQ(slice_text(text, n + 1, 1), "");
    // Nothing is dropped or altered: the whole text comes back byte for byte.
    EXPECT_EQ(slice_text(text, 1, n + 3), c.text);
    // Skipped below two characters, where n - 1 is zero or wraps around.
    if (n >= 2) {
        // Starting at 2 must skip exactly the first character's bytes: for "Z\xC3\xA9X", n is 3
        // and slice_text(text, 2, 2) is "\xC3\xA9X".
        EXPECT_EQ(slice_text(text, 2, n - 1), c.text.substr(c.characters[0].size()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Text, Utf8Positions,
    testing::Values(
        Utf8Case{"empty", "", {}}, Utf8Case{"ascii", "Ab 1", {"A", "b", " ", "1"}},
        Utf8Case{"nul_byte", std::string("A\0B", 3), {"A", std::string(1, '\0'), "B"}},
        Utf8Case{"two_byte", "Z\xC3\xA9X", {"Z", "\xC3\xA9", "X"}},
        Utf8Case{"three_byte",
                 "\xE2\x82\xAC"
                 "1",
                 {"\xE2\x82\xAC", "1"}},
        Utf8Case{"four_byte", "a\xF0\x9F\x98\x80z", {"a", "\xF0\x9F\x98\x80", "z"}},
        Utf8Case{"smallest_and_largest_of_each_length",
                 "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
                 {"\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xEF\xBF\xBF", "\xF0\x90\x80\x80",
                  "\xF4\x8F\xBF\xBF"}},
        Utf8Case{"around_surrogates", "\xED\x9F\xBF\xEE\x80\x80", {"\xED\x9F\xBF", "\xEE\x80\x80"}},
        Utf8Case{"stray_continuation_bytes",
                 "\x80"
                 "A\xBF\xBF",
                 {"\x80", "A", "\xBF", "\xBF"}},
        Utf8Case{"overlong_two_byte", "\xC0\x80\xC1\xBF", {"\xC0", "\x80", "\xC1", "\xBF"}},
        Utf8Case{"overlong_three_byte", "\xE0\x9F\xBF", {"\xE0", "\x9F", "\xBF"}},
        Utf8Case{"overlong_four_byte", "\xF0\x8F\xBF\xBF", {"\xF0", "\x8F", "\xBF", "\xBF"}},
        Utf8Case{"surrogate", "\xED\xA0\x80", {"\xED", "\xA0", "\x80"}},
        Utf8Case{"above_U+10FFFF", "\xF4\x90\x80\x80", {"\xF4", "\x90", "\x80", "\x80"}},
        Utf8Case{"never_in_utf8", "\xF5\x80\xFE\xFF", {"\xF5", "\x80", "\xFE", "\xFF"}},
        Utf8Case{"truncated_at_end_2", "A\xC3", {"A", "\xC3"}},
        Utf8Case{"truncated_at_end_3", "A\xE2\x82", {"A", "\xE2", "\x82"}},
        Utf8Case{"truncated_at_end_4", "\xF0\x9F\x98", {"\xF0", "\x9F", "\x98"}},
        Utf8Case{"truncated_before_ascii",
                 "\xE2\x82"
                 "A",
                 {"\xE2", "\x82", "A"}},
        Utf8Case{"lead_then_good_character", "\xC3\xC3\xA9", {"\xC3", "\xC3\xA9"}},
        Utf8Case{"bad_third_byte_keeps_next", "\xF0\x9F\xC3\xA9", {"\xF0", "\x9F", "\xC3\xA9"}}),
    [](const testing::TestParamInfo<Utf8Case>& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so
        // "above_U+10FFFF" becomes "above_U_10FFFF".
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

TEST(SliceText, StartAndLength) {
    // With huge, start plus length overflows; the rows show an oversized length still means to the
    // end and a huge start means past it.
    constexpr std::size_t huge = std::numeric_limits<std::size_t>::max();
    const std::string vin = "JN1RZ24S0LX000001";
    const std::string mixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
                              "b"; // a é € 😀 b
    struct Row {
        std::string text;
        std::size_t start;
        std::size_t length;
        std::string expected;
    };
    // Positions count characters, not bytes: in mixed, a is 1, é 2, € 3, the emoji 4 and b 5, so
    // start 2 length 2 gives the five bytes of é and €.
    const Row rows[] = {
        {vin, 1, 3, "JN1"},
        {vin, 12, 6, "000001"},
        {vin, 17, 1, "1"},
        {vin, 18, 1, ""},
        {"JN1RZ", 4, 5, "RZ"},
        {"JN1RZ", 6, 1, ""},
        {"JN1RZ", 1, 0, ""},
        {"JN1RZ", 0, 3, ""}, // there is no position 0
        {"", 1, 1, ""},
        {"JN1RZ", 2, huge, "N1RZ"},
        {"JN1RZ", huge, huge, ""},
        {mixed, 2, 2, "\xC3\xA9\xE2\x82\xAC"},
        {mixed, 4, 1, "\xF0\x9F\x98\x80"},
        {mixed, 5, 9, "b"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(slice_text(row.text, row.start, row.length), row.expected)
            << row.text << " from " << row.start << ", " << row.length;
    }
}

TEST(SliceText, VeryLongText) {
    std::string text(1 << 20, 'x');
    // 1 << 20 bytes ending in the two-byte é, so there is one character fewer than bytes: position
    // text.size() - 1 is é and text.size() is past the end.
    text.replace(0, 5, "JN1RZ");
    text.replace(text.size() - 2, 2, "\xC3\xA9");
    EXPECT_EQ(slice_text(text, 1, 3), "JN1");
    EXPECT_EQ(slice_text(text, 4, 2), "RZ");
    EXPECT_EQ(slice_text(text, text.size() - 1, 5), "\xC3\xA9");
    EXPECT_EQ(slice_text(text, text.size(), 1), "");
}

// Each row is checked in both orders, so the comparison must be symmetric.
TEST(SameText, CaseOfAsciiLettersOnly) {
    struct Row {
        std::string a;
        std::string b;
        bool same;
    };
    // "@" and "`" differ only in bit 0x20, the bit separating an ASCII letter's cases; such rows
    // catch ignoring that bit without checking that the byte is a letter.
    const Row rows[] = {
        {"", "", true},
        {"jn1", "JN1", true},
        {"Jn1", "jN1", true},
        {"a", "A", true},
        {"z", "Z", true},
        {"jn1", "JN", false},   // whole texts: length must match
        {"jn1", "JN1 ", false}, // trailing blank
        {"", " ", false},
        {"a", "b", false},
        // Punctuation one bit away from a letter or from its own pair.
        {"@", "`", false},
        {"[", "{", false},
        {"^", "~", false},
        // Non-ASCII letters compare exactly.
        {"\xC3\xA9", "\xC3\xA9", true},  // é é
        {"\xC3\xA9", "\xC3\x89", false}, // é É
        {"k", "\xE2\x84\xAA", false},    // k, Kelvin sign
        {"s", "\xC5\xBF", false},        // s, long s
        {"i", "\xC4\xB1", false},        // i, dotless i
        // Bytes that are not characters of their own still compare exactly.
        {"\x80", "\xA0", false},
        {"\xC3", "\xC3", true},
        {std::string("jn1\0", 4), "jn1", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(same_text(row.a, row.b), row.same) << '"' << row.a << "\" vs \"" << row.b << '"';
        EXPECT_EQ(same_text(row.b, row.a), row.same) << '"' << row.b << "\" vs \"" << row.a << '"';
    }
}

// All 65,536 one-byte pairs: bytes match when equal or when both are ASCII letters 0x20 apart,
// like 0x41 and 0x61, but 0xC1 and 0xE1 do not.
TEST(SameText, EveryPairOfSingleBytes) {
    for (int i = 0; i < 256; ++i) {
        for (int j = 0; j < 256; ++j) {
            const bool letters = (i >= 'A' && i <= 'Z') || (i >= 'a' && i <= 'z');
            const bool expected = i == j || (letters && (i ^ 0x20) == j);
            EXPECT_EQ(same_text(std::string(1, static_cast<char>(i)),
                                std::string(1, static_cast<char>(j))),
                      expected)
                << i << " vs " << j;
        }
    }
}

} // namespace
