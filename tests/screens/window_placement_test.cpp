// Where a window opens when its laid-out place does not fit the screen's usable area.

#include "screens/window_placement.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace platewise {

void PrintTo(const ScreenRect& rect, std::ostream* out) {
    *out << "{" << rect.left << ", " << rect.top << ", " << rect.width << " x " << rect.height
         << "}";
}

namespace {

struct Placement {
    const char* name;
    ScreenRect frame;
    ScreenRect area;
    ScreenRect expected;
};

class FitInside : public testing::TestWithParam<Placement> {};

TEST_P(FitInside, MovesTheLeastThatBringsTheFrameInside) {
    const Placement& placement = GetParam();
    EXPECT_EQ(fit_inside(placement.frame, placement.area), placement.expected);
}

// A usable area of 1920 x 1080 with a 32-pixel panel at the top, unless a case says
// otherwise.
constexpr ScreenRect area{0, 32, 1920, 1048};

INSTANTIATE_TEST_SUITE_P(
    Placements, FitInside,
    testing::Values(
        Placement{"inside_stays", {84, 150, 880, 420}, area, {84, 150, 880, 420}},
        Placement{"touching_every_edge_stays", {0, 32, 1920, 1048}, area, {0, 32, 1920, 1048}},
        Placement{"past_the_right_edge_moves_left_only",
                  {1500, 200, 500, 300},
                  area,
                  {1420, 200, 500, 300}},
        Placement{
            "past_the_bottom_moves_up_only", {100, 900, 500, 300}, area, {100, 780, 500, 300}},
        Placement{
            "past_both_moves_along_both", {1800, 1000, 300, 200}, area, {1620, 880, 300, 200}},
        Placement{"under_the_top_panel_moves_down", {100, 10, 500, 300}, area, {100, 32, 500, 300}},
        Placement{"left_of_the_area_moves_right", {-40, 100, 500, 300}, area, {0, 100, 500, 300}},
        // The data plate window at scale 2 on 1920 x 1080: 960 x 540 logical pixels, a
        // frame 2 pixels wider than the screen and 106 pixels past its bottom.
        Placement{"wider_than_the_area_is_cut_to_it",
                  {26, 81, 965, 515},
                  {0, 0, 960, 540},
                  {0, 25, 960, 515}},
        Placement{"taller_than_the_area_is_cut_to_it",
                  {100, 100, 400, 700},
                  {0, 20, 800, 580},
                  {100, 20, 400, 580}},
        Placement{"area_on_a_second_screen",
                  {2000, 100, 500, 300},
                  {1920, 0, 1280, 1024},
                  {2000, 100, 500, 300}},
        Placement{"left_of_a_second_screen_moves_onto_it",
                  {1800, 100, 500, 300},
                  {1920, 0, 1280, 1024},
                  {1920, 100, 500, 300}}),
    [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

} // namespace
} // namespace platewise
