#include "cli/shown_text.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using platewise::cli::read_shown_text;
using platewise::cli::shown_text;
using platewise::cli::shown_width;

struct ShownCase {
    std::string text;
    std::string shown;
    std::size_t width;
};

std::ostream& operator<<(std::ostream& out, const ShownCase& c) {
    return out << '"' << c.shown << '"';
}

class ShownText : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownText, EscapesWhatIsNotPrintableUtf8) {
    const ShownCase& c = GetParam();
    EXPECT_EQ(shown_text(c.text), c.shown);
    EXPECT_EQ(shown_width(c.text), c.width);
    std::string back;
    ASSERT_TRUE(read_shown_text(c.shown, back));
    EXPECT_EQ(back, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, ShownText,
    testing::Values(ShownCase{"JN1RZ24S0LX000001", "JN1RZ24S0LX000001", 17}, ShownCase{"", "", 0},
                    // A backslash is doubled, so that it never starts an escape.
                    ShownCase{"a\\x41", "a\\\\x41", 6},
                    // Control characters, NUL and DEL.
                    ShownCase{std::string("a\0b", 3), "a\\x00b", 6},
                    ShownCase{"\t\r\x1B\x7F", "\\x09\\x0D\\x1B\\x7F", 16},
                    // Well-formed characters stand for themselves.
                    ShownCase{"\xC3\xA9", "\xC3\xA9", 1},
                    ShownCase{"\xF0\x9F\x9A\x97 Z32", "\xF0\x9F\x9A\x97 Z32", 5},
                    // Bytes that begin no well-formed character: each escaped, and the
                    // good characters after them kept.
                    ShownCase{"\xFF"
                              "A",
                              "\\xFFA", 5},
                    ShownCase{"\xE2\x82"
                              "A",
                              "\\xE2\\x82A", 9},
                    ShownCase{"\xED\xA0\x80", "\\xED\\xA0\\x80", 12},
                    ShownCase{"\xC0\xAF", "\\xC0\\xAF", 8}));

// Every shown form is valid UTF-8 without control characters, and gives back its text,
// for every text of one or two bytes.
TEST(ShownText, EveryTextOfOneOrTwoBytesComesBack) {
    std::string back;
    for (int first = 0; first < 256; ++first) {
        for (int second = -1; second < 256; ++second) {
            std::string text(1, static_cast<char>(first));
            if (second >= 0) {
                text.push_back(static_cast<char>(second));
            }
            const std::string shown = shown_text(text);
            for (std::size_t at = 0; at < shown.size();
                 at += platewise::character_size(shown, at)) {
                const auto byte = static_cast<unsigned char>(shown[at]);
                const std::size_t size = platewise::character_size(shown, at);
                ASSERT_TRUE(size > 1 || (byte >= 0x20 && byte < 0x7F)) << shown;
            }
            ASSERT_TRUE(read_shown_text(shown, back)) << shown;
            ASSERT_EQ(back, text);
        }
    }
}

TEST(ShownText, TextsThatNoInputShows) {
    std::string back;
    for (const std::string shown : {"\\", "\\x4", "\\x4g", "\\y", "\\xff", "\xFF"}) {
        EXPECT_FALSE(read_shown_text(shown, back)) << shown;
    }
}

} // namespace
