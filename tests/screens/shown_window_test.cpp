// The text that every frontend writes of what it shows, so that frontends can be compared
// line by line: what the descriptions expect, how a value is written, and how a property
// that a description marks as platform-specific is left out of the comparison.

#include "screens/main_window_description.hpp"
#include "screens/shown_window.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace platewise {
namespace {

// Searches the controls in order and returns the first whose name matches. An unknown name throws
// std::invalid_argument carrying that name, so a renamed control fails the test with its name
// rather than reading past the list.
const ShownControl& shown(const ShownWindow& window, std::string_view name) {
    for (const ShownControl& control : window.controls) {
        if (control.name == name)
            return control;
    }
    throw std::invalid_argument(std::string(name));
}

// Tab positions count from 1 in tab-index order among the tab stops alone; a control that is not a
// stop gets 0. The stops' tab indexes are 0, 2, 24 and 25 for Text1, Command2, Command1 and Text2,
// and they become positions 1 to 4.
TEST(ExpectedShownWindow, TabPositionsFollowTheTabIndexesOfTheTabStops) {
    const ShownWindow main = expected_shown_window(main_window_description);
    EXPECT_EQ(shown(main, "Text1").tab_position, 1);
    EXPECT_EQ(shown(main, "Command2").tab_position, 2);
    EXPECT_EQ(shown(main, "Command1").tab_position, 3);
    EXPECT_EQ(shown(main, "Text2").tab_position, 4);
    EXPECT_EQ(shown(main, "Label1").tab_position, 0);
}

// Fifteen twips make a pixel here: 13020 / 15 = 868 and 5685 / 15 = 379. For Label25, (6660 + 585)
// / 15 = 483, (1305 + 2385) / 15 = 246, 705 / 15 = 47 and 195 / 15 = 13.
TEST(ExpectedShownWindow, BoxesInPixelsFromTheClientAreaThroughTheirFrame) {
    const ShownWindow main = expected_shown_window(main_window_description);
    EXPECT_EQ(main.client_width, 868);
    EXPECT_EQ(main.client_height, 379);
    // Label25 stands at 585, 2385 in Frame2, which stands at 6660, 1305.
    EXPECT_EQ(shown(main, "Label25").box, (ScreenRect{483, 246, 47, 13}));
}

// A window of one label whose box and accessible name may differ between platforms.
constexpr std::array<ControlDescription, 1> marked_controls{[] {
    ControlDescription label = control_kinds::label("Label1", "Text", {15, 30, 150, 195}, 0);
    // The shown_box and shown_name flags are or-ed into one mask. The reason string is what the
    // formatter writes in place of each marked value.
    label.platform_difference = {shown_box | shown_name, "the toolkits round differently"};
    return label;
}()};

// A window with just the one marked label, so the formatted text has a single control line to
// compare.
constexpr WindowDescription marked_window{
    .name = "Form9",
    .title = "Marked",
    .icon = ProgramResource::about_icon,
    .frame = {true, false, false, true},
    .client = {0, 0, 1500, 1500},
    .background = ControlColours::standard,
    .font = window_font,
    .role = AccessibleRole::dialog,
    .controls = marked_controls,
    .menu_bar = {},
};

// The two copies differ only in the box and the accessible name, which are both marked. Their
// texts must therefore match, and each must carry the reason in place of the box.
TEST(FormatShownWindow, APlatformSpecificPropertyIsWrittenAsSuchWithItsReason) {
    ShownWindow a = expected_shown_window(marked_window);
    ShownWindow b = a;
    b.controls[0].box = {2, 3, 11, 14};
    b.controls[0].accessible_name = "Another name";
    EXPECT_EQ(format_shown_window(a, marked_window), format_shown_window(b, marked_window));
    EXPECT_NE(format_shown_window(a, marked_window)
                  .find("box <platform-specific: the toolkits round differently>"),
              std::string::npos);

    // Properties without the mark are compared as they are.
    b.controls[0].caption = "Other";
    // The caption is not in the mask, so changing it alone must change the text.
    EXPECT_NE(format_shown_window(a, marked_window), format_shown_window(b, marked_window));
}

// Each of the seven changes is applied on its own to Command2 in a fresh copy. The index streamed
// on failure names the change that left the text the same.
TEST(FormatShownWindow, EveryDifferenceOfAnUnmarkedPropertyShows) {
    const ShownWindow expected = expected_shown_window(main_window_description);
    const std::string text = format_shown_window(expected, main_window_description);
    const std::array<void (*)(ShownControl&), 7> changes{
        [](ShownControl& c) { c.kind = "label"; },
        [](ShownControl& c) { c.box.width += 1; },
        [](ShownControl& c) { c.caption += " "; },
        [](ShownControl& c) { c.tab_position = 0; },
        [](ShownControl& c) { c.role = "static_text"; },
        [](ShownControl& c) { c.accessible_name = "Get"; },
        [](ShownControl& c) { c.accessible_description = "Presses"; },
    };
    // The copy is taken inside the loop so that earlier changes do not pile up and hide a later
    // one.
    for (std::size_t i = 0; i < changes.size(); ++i) {
        ShownWindow changed = expected;
        for (ShownControl& control : changed.controls) {
            if (control.name == "Command2")
                changes[i](control);
        }
        EXPECT_NE(format_shown_window(changed, main_window_description), text) << i;
    }
}

TEST(FormatShownWindow, OneLinePerControlWhateverItsTextHolds) {
    ShownWindow window = expected_shown_window(marked_window);
    window.controls[0].caption = "a \"quoted\" back\\slash\nnew line\t\u00e9\U0001F697";
    const std::string text = format_shown_window(window, marked_window);
    EXPECT_NE(text.find(R"(caption "a \"quoted\" back\\slash\u000anew line\u0009)"
                        "\u00e9\U0001F697\""),
              std::string::npos)
        << text;
    // Two newlines for this one-control window show that the caption's own newline does not start
    // another line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

// Menu titles are indented two spaces and their items four, with captions quoted and the ampersand
// kept. The separator is written as an item whose caption is "-".
TEST(FormatShownWindow, MenuBarTitlesAndTheirEntries) {
    const std::string text = format_shown_window(expected_shown_window(main_window_description),
                                                 main_window_description);
    EXPECT_NE(text.find("  menu Help \"&Help\"\n    item DataPlateLocation \"&Data Plate "
                        "Location\"\n    item Bar1 \"-\"\n"),
              std::string::npos)
        << text;
}

} // namespace
} // namespace platewise
