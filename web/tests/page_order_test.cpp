/*
 * Tests document order, side-by-side columns, flow places, flow rows and stacking places, both on
 * small hand-built windows and on the main window description.
 */
#include "web/page_order.hpp"

#include "screens/main_window_description.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace platewise::web {
namespace {

std::vector<std::string> names(const std::vector<const ControlDescription*>& controls) {
    std::vector<std::string> out;
    for (const ControlDescription* control : controls)
        out.emplace_back(control->name);
    return out;
}

// The defaults make a client-area control that is not a tab stop.
ControlDescription control(std::string_view name, TwipsBox box, bool tab_stop = false,
                           int tab_index = 0, std::string_view parent = {}) {
    ControlDescription c;
    c.name = name;
    c.box = box;
    c.tab_stop = tab_stop;
    c.tab_index = tab_index;
    c.parent = parent;
    return c;
}

// The window only refers to the caller's controls through a span. The array must therefore outlive
// the window, and controls must be passed from that same array because the functions under test
// compare addresses.
WindowDescription window_of(std::span<const ControlDescription> controls) {
    WindowDescription window{};
    window.name = "Form9";
    window.controls = controls;
    return window;
}

TEST(DocumentOrder, TabStopsTakeTheirTabOrderAndEverythingElseKeepsItsPlace) {
    const std::array controls{
        control("Label1", {0, 0, 100, 100}),
        control("Text1", {0, 200, 100, 100}, true, 5),
        control("Label2", {0, 400, 100, 100}),
        control("Command1", {0, 600, 100, 100}, true, 2),
        control("Command2", {0, 800, 100, 100}, true, 9),
    };
    // Text1, Command1 and Command2 hold slots 2, 4 and 5. They are refilled in tab order 2, 5, 9,
    // while both labels stay put.
    EXPECT_EQ(names(document_order(window_of(controls), {})),
              (std::vector<std::string>{"Label1", "Command1", "Label2", "Text1", "Command2"}));
}

TEST(DocumentOrder, OfTheMainWindowPutsTheModelButtonBeforeTheModelBox) {
    EXPECT_EQ(names(document_order(main_window_description, {})),
              (std::vector<std::string>{"Label100", "Text1", "Command2", "Frame1", "Label21",
                                        "Command1", "Text2", "Frame2"}));
}

TEST(SideBySideColumns, OfTheMainWindowAreTheVinHalfAndTheModelHalf) {
    const auto columns = side_by_side_columns(main_window_description);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(names(columns[0]),
              (std::vector<std::string>{"Label100", "Text1", "Command2", "Frame1"}));
    EXPECT_EQ(names(columns[1]),
              (std::vector<std::string>{"Label21", "Command1", "Text2", "Frame2"}));
}

// Left and Right never share a stretch, but each shares one with Bridge, so the three form one
// column listed in description order. Apart starts at 700, past Right's end at 600.
TEST(SideBySideColumns, JoinBoxesThatShareAStretchThroughOthers) {
    const std::array controls{
        control("Left", {0, 0, 100, 50}),
        control("Right", {500, 0, 100, 50}),
        control("Bridge", {50, 100, 500, 50}),
        control("Apart", {700, 0, 10, 10}),
    };
    const auto columns = side_by_side_columns(window_of(controls));
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(names(columns[0]), (std::vector<std::string>{"Left", "Right", "Bridge"}));
    EXPECT_EQ(names(columns[1]), (std::vector<std::string>{"Apart"}));
}

TEST(FlowPlace, CountsTopToBottomThenLeftToRight) {
    const auto place = [](std::string_view name) {
        return flow_place(main_window_description, *find_control(main_window_description, name));
    };
    // Within the model column, places follow tops first and then lefts.
    EXPECT_LT(place("Label21"), place("Text2"));
    EXPECT_LT(place("Text2"), place("Command1"));
    EXPECT_LT(place("Command1"), place("Frame2"));
}

// A star beside a row reaches a little into the next row's height; it stands in its own.
struct SameRow {
    std::string_view a;
    std::string_view b;
};

class FlowRow : public testing::TestWithParam<SameRow> {};

TEST_P(FlowRow, PutsTheControlsOnOneRow) {
    const auto row = [](std::string_view name) {
        return flow_row(main_window_description, *find_control(main_window_description, name));
    };
    // Row numbers are compared, not fixed, so the check holds however many rows lie above the
    // pair.
    EXPECT_EQ(row(GetParam().a), row(GetParam().b));
}

INSTANTIATE_TEST_SUITE_P(ModelFrame, FlowRow,
                         testing::Values(SameRow{"Label23", "Label22"},
                                         SameRow{"Label22", "Label34"},
                                         SameRow{"Label43", "Label27"},
                                         SameRow{"Label42", "Label26"},
                                         SameRow{"Label24", "Label32"}));

TEST(FlowRow, KeepsEveryResultRowOnItsOwn) {
    // Starting from 0 means the first code cell must be row 1 and each next one exactly one row
    // lower. No two cells share a row, and no other row comes between them.
    int previous = 0;
    for (const ResultRow& result : vin_rows) {
        const int row = flow_row(main_window_description,
                                 *find_control(main_window_description, result.code_cell.name));
        EXPECT_EQ(row, previous + 1) << result.code_cell.name;
        previous = row;
    }
}

TEST(StackingPlace, IsThePlaceInTheDescription) {
    const std::array controls{control("Under", {0, 0, 10, 10}), control("Over", {5, 5, 10, 10})};
    const WindowDescription window = window_of(controls);
    // Over comes later in the array, so it gets the higher place and lies on top where the two
    // boxes overlap.
    EXPECT_LT(stacking_place(window, controls[0]), stacking_place(window, controls[1]));
}

} // namespace
} // namespace platewise::web
