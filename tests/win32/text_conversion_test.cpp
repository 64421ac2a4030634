// UTF-16 of the window system to UTF-8 of the rules and back: characters counted as code
// points, a lone surrogate shown as U+FFFD, and no more of a long text read than the count
// needs.

#include "win32/text_conversion.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platewise::win32 {
namespace {

// text is the UTF-16 input, count is the most code points to take, and utf8 is the expected bytes.
struct ConversionCase {
    const char* name;
    std::wstring text;
    std::size_t count;
    std::string utf8;
};

// GoogleTest prints this when a case fails, so a failing case is shown by its name rather than its
// bytes.
void PrintTo(const ConversionCase& conversion, std::ostream* out) {
    *out << conversion.name;
}

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, takes_the_first_characters_as_utf8) {
    const ConversionCase& conversion = GetParam();
    EXPECT_EQ(to_utf8(conversion.text, conversion.count), conversion.utf8);
}

// Counts are in code points. "emoji_counts_once" takes 2 of 3 surrogate pairs, giving 8 bytes, and
// "accented" keeps É, N and 1 but drops ü. A lone surrogate, high or low, becomes EF BF BD and
// counts as one character.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConversionTest,
    ::testing::Values(
        ConversionCase{"empty", L"", 17, ""},
        ConversionCase{"shorter_than_the_count", L"JN1RZ", 17, "JN1RZ"},
        ConversionCase{"longer", L"JN1RZ24S0LX000001JUNK", 17, "JN1RZ24S0LX000001"},
        ConversionCase{"accented", L"\u00C9N1\u00FC", 3, "\xC3\x89N1"},
        ConversionCase{"emoji_counts_once", L"\U0001F697\U0001F697\U0001F697", 2,
                       "\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97"},
        ConversionCase{"right_to_left", L"\u05E9\u0639", 17, "\xD7\xA9\xD8\xB9"},
        ConversionCase{"lone_high_surrogate", std::wstring(L"A") + wchar_t(0xD83D) + L"B", 17,
                       "A\xEF\xBF\xBD"
                       "B"},
        ConversionCase{"lone_low_surrogate_first", std::wstring(1, wchar_t(0xDE97)) + L"B", 17,
                       "\xEF\xBF\xBD"
                       "B"},
        ConversionCase{"control_characters", std::wstring(L"\x01\t\x7F", 3), 17, "\x01\t\x7F"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WideText, comes_back_as_it_went) {
    const std::string utf8 = "Vehicle Serial Number : 00000\xF0\x9F\x9A\x97 \xD7\xA9";
    // The conversion must round-trip through to_wide, and an empty string must give an empty wide
    // string.
    EXPECT_EQ(to_utf8(to_wide(utf8)), utf8);
    EXPECT_EQ(to_wide(""), L"");
}

// A megabyte in a plain window: the lookups read the leading characters only.
TEST(WindowText, reads_only_the_leading_characters_of_a_megabyte) {
    const std::wstring text =
        L"JN1RZ24S0LX00000\U0001F697" + std::wstring(std::size_t{1} << 20, L'7');
    const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(SetWindowTextW(window, text.c_str()));
    // Sixteen ASCII characters plus one surrogate pair make 17 code points, so a count of 17 ends
    // exactly after the pair: 16 bytes plus 4. A count of 0 reads nothing.
    EXPECT_EQ(window_text(window, 17), "JN1RZ24S0LX00000\xF0\x9F\x9A\x97");
    EXPECT_EQ(window_text(window, 0), "");
    // With no count, the whole text is read: a million sevens plus 16 characters, and the pair's 2
    // UTF-16 units become 4 bytes.
    EXPECT_EQ(window_text(window).size(), text.size() + 2); // the car takes 4 bytes, not 2
    DestroyWindow(window);
}

TEST(WindowText, of_a_window_that_is_gone_is_a_run_time_error) {
    const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        nullptr, nullptr);
    DestroyWindow(window);
    // Writing to a window after it is destroyed throws rather than failing quietly.
    EXPECT_THROW(set_window_text(window, "JN1"), std::system_error);
}

} // namespace
} // namespace platewise::win32
