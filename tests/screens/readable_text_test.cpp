// The text colour of the code cells: the desktop's own where it reads on the light
// orange, black or white where it does not.

#include "screens/main_window_description.hpp"
#include "screens/readable_text.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace platewise {
namespace {

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};
constexpr Rgb light_orange = main_window::code_cell_background;

TEST(ContrastRatio, SpansOneToTwentyOne) {
    EXPECT_DOUBLE_EQ(contrast_ratio(black, white), 21.0);
    EXPECT_DOUBLE_EQ(contrast_ratio(white, black), 21.0);
    EXPECT_DOUBLE_EQ(contrast_ratio(light_orange, light_orange), 1.0);
    // Light text on the light orange, as dark desktops draw it: unreadable.
    EXPECT_NEAR(contrast_ratio(Rgb{0xf0, 0xf0, 0xf0}, light_orange), 1.11, 0.01);
    EXPECT_NEAR(contrast_ratio(white, light_orange), 1.26, 0.01);
    EXPECT_NEAR(contrast_ratio(black, light_orange), 16.7, 0.1);
}

struct Case {
    const char* desktop;
    Rgb background;
    Rgb desktop_text;
    Rgb expected;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.desktop;
}

class ReadableTextColour : public testing::TestWithParam<Case> {};

TEST_P(ReadableTextColour, KeepsTheDesktopsColourWhereItReads) {
    const Case& c = GetParam();
    const Rgb chosen = readable_text_colour(c.background, c.desktop_text);
    EXPECT_EQ(chosen, c.expected);
    EXPECT_GE(contrast_ratio(chosen, c.background), least_text_contrast);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, ReadableTextColour,
    testing::Values(
        // Light desktops keep their own colour.
        Case{"Fusion_light", light_orange, black, black},
        Case{"Adwaita_light", light_orange, Rgb{0x2e, 0x34, 0x36}, Rgb{0x2e, 0x34, 0x36}},
        Case{"dark_red_text", light_orange, Rgb{0x80, 0x00, 0x00}, Rgb{0x80, 0x00, 0x00}},
        // Dark desktops write light text, which gives way to black on the light orange.
        Case{"Adwaita_dark", light_orange, Rgb{0xf0, 0xf0, 0xf0}, black},
        Case{"qt6ct_darker", light_orange, white, black},
        // Just below the threshold on the light orange (4.3:1).
        Case{"mid_grey", light_orange, Rgb{0x6a, 0x6a, 0x6a}, black},
        // On a dark background the other way round.
        Case{"dark_background", Rgb{0x20, 0x20, 0x40}, Rgb{0x30, 0x30, 0x30}, white}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.desktop); });

} // namespace
} // namespace platewise
