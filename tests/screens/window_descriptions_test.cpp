// The three window descriptions, pinned to the windows' laid-out numbers and texts. The rows
// below are written out by hand from the window layouts, not derived from the descriptions:
// a change to a description that moves, renames, recaptions or refocuses a control fails
// here first.

#include "decoding/vin.hpp"
#include "screens/program_descriptions.hpp"
#include "screens/website.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platewise {
namespace {

// The point sizes are compared exactly with EXPECT_EQ on doubles, so these literals must equal the
// descriptions' values to the last bit.
constexpr DesignFont sans_8{"MS Sans Serif", 8.25, false};
constexpr DesignFont sans_10_bold{"MS Sans Serif", 9.75, true};
constexpr DesignFont sans_10{"MS Sans Serif", 9.75, false};
constexpr DesignFont sans_18{"MS Sans Serif", 18.0, false};

using enum ControlKind;
// Short aliases, so that each row below fits the colours column.
constexpr ControlColours standard = ControlColours::standard;
constexpr ControlColours face = ControlColours::button_face;
constexpr ControlColours orange = ControlColours::code_cell;

// One row per described control. Every field is compared with the description, except that a null
// caption is skipped. Alignment is not in the row: every pinned control is expected to be
// left-aligned.
struct Pinned {
    const char* window;
    const char* name;
    ControlKind kind;
    const char* parent;
    TwipsBox box;
    const char* caption; // null: a text of the implementer's choosing, checked elsewhere
    int tab_index;
    DesignFont font;
    ControlColours colours;
    bool word_wrap;
};

// Makes gtest print a failing row as window.name instead of dumping its bytes.
void PrintTo(const Pinned& pinned, std::ostream* out) {
    *out << pinned.window << "." << pinned.name;
}

// The prompts are compared character for character, including the double space before the
// parenthesis. The accessibility test below reuses them as the text boxes' accessible names.
constexpr const char* vin_prompt = "Enter Your Nissan 300ZX VIN  (Example : JN1RZ24S0LX000001)";
constexpr const char* model_prompt = "Enter Your Nissan 300ZX Model  (Example : KRLGZ32JASU)";
constexpr const char* legend_text =
    "Indicates the position may be left blank. The correct information will still be "
    "displayed. Model numbers may be between 8 and 11 characters depending on the vehicle "
    "model.";
constexpr const char* close_up_text =
    "In the picture above, the VIN number is outlined in blue and the model number is "
    "outlined in yellow. The last character in the model number will end in either \"U\", "
    "\"V\" or \"N\".";
constexpr const char* engine_bay_text =
    "In the picture to the left, the data plate is circled in yellow. It is located in front "
    "of the left radiator support bracket.";

// Boxes are left, top, width and height in twips. Rows inside a frame are measured from the
// frame's corner, not the client area. Each frame's rows step down 270 twips (495, 765, 1035, …),
// with the code cell at 585 and its description line at 1485.
const std::vector<Pinned> pinned_controls{
    // The main window: the controls placed on it.
    {"Form1", "Label100", label, "", {180, 495, 4695, 195}, vin_prompt, 7, sans_8, standard, false},
    {"Form1", "Text1", text_box, "", {180, 855, 3840, 330}, "", 0, sans_10_bold, standard, false},
    {"Form1",
     "Command2",
     command_button,
     "",
     {4545, 855, 1455, 330},
     "Get VIN Info",
     2,
     sans_8,
     standard,
     false},
    {"Form1",
     "Frame1",
     frame,
     "",
     {180, 1305, 6180, 3750},
     "Vehicle Identification Number Information",
     1,
     sans_8,
     standard,
     false},
    {"Form1",
     "Label21",
     label,
     "",
     {6660, 495, 4380, 195},
     model_prompt,
     26,
     sans_8,
     standard,
     false},
    {"Form1", "Text2", text_box, "", {6660, 855, 3840, 330}, "", 25, sans_10_bold, standard, false},
    {"Form1",
     "Command1",
     command_button,
     "",
     {10980, 855, 1455, 330},
     "Get Model Info",
     24,
     sans_8,
     standard,
     false},
    {"Form1",
     "Frame2",
     frame,
     "",
     {6660, 1305, 6180, 3750},
     "Vehicle Model Number Information",
     27,
     sans_8,
     standard,
     false},
    // The VIN frame's rows.
    {"Form1", "Label1", code_cell, "Frame1", {585, 495, 705, 195}, "", 23, sans_8, orange, false},
    {"Form1",
     "Label11",
     description_line,
     "Frame1",
     {1485, 495, 4005, 195},
     "Manufacturer :",
     4,
     sans_8,
     standard,
     false},
    {"Form1", "Label2", code_cell, "Frame1", {585, 765, 705, 195}, "", 14, sans_8, orange, false},
    {"Form1",
     "Label12",
     description_line,
     "Frame1",
     {1485, 765, 4005, 195},
     "Engine Type :",
     5,
     sans_8,
     standard,
     false},
    {"Form1", "Label3", code_cell, "Frame1", {585, 1035, 705, 195}, "", 15, sans_8, orange, false},
    {"Form1",
     "Label13",
     description_line,
     "Frame1",
     {1485, 1035, 4005, 195},
     "Vehicle Line :",
     6,
     sans_8,
     standard,
     false},
    {"Form1", "Label4", code_cell, "Frame1", {585, 1305, 705, 195}, "", 16, sans_8, orange, false},
    {"Form1",
     "Label14",
     description_line,
     "Frame1",
     {1485, 1305, 4005, 195},
     "Model Change :",
     3,
     sans_8,
     standard,
     false},
    {"Form1", "Label5", code_cell, "Frame1", {585, 1575, 705, 195}, "", 17, sans_8, orange, false},
    {"Form1",
     "Label15",
     description_line,
     "Frame1",
     {1485, 1575, 4005, 195},
     "Body Type :",
     8,
     sans_8,
     standard,
     false},
    {"Form1", "Label6", code_cell, "Frame1", {585, 1845, 705, 195}, "", 18, sans_8, orange, false},
    {"Form1",
     "Label16",
     description_line,
     "Frame1",
     {1485, 1845, 4005, 195},
     "Restraint System :",
     9,
     sans_8,
     standard,
     false},
    {"Form1", "Label7", code_cell, "Frame1", {585, 2115, 705, 195}, "", 19, sans_8, orange, false},
    {"Form1",
     "Label17",
     description_line,
     "Frame1",
     {1485, 2115, 4005, 195},
     "Check Digit :",
     10,
     sans_8,
     standard,
     false},
    {"Form1", "Label8", code_cell, "Frame1", {585, 2385, 705, 195}, "", 20, sans_8, orange, false},
    {"Form1",
     "Label18",
     description_line,
     "Frame1",
     {1485, 2385, 4005, 195},
     "Model Year :",
     11,
     sans_8,
     standard,
     false},
    {"Form1", "Label9", code_cell, "Frame1", {585, 2655, 705, 195}, "", 21, sans_8, orange, false},
    {"Form1",
     "Label19",
     description_line,
     "Frame1",
     {1485, 2655, 4005, 195},
     "Manufacturer Plant :",
     12,
     sans_8,
     standard,
     false},
    {"Form1", "Label10", code_cell, "Frame1", {585, 2925, 705, 195}, "", 22, sans_8, orange, false},
    {"Form1",
     "Label20",
     description_line,
     "Frame1",
     {1485, 2925, 4005, 195},
     "Vehicle Serial Number :",
     13,
     sans_8,
     standard,
     false},
    // The model frame's rows.
    {"Form1", "Label22", code_cell, "Frame2", {585, 495, 705, 195}, "", 28, sans_8, orange, false},
    {"Form1",
     "Label34",
     description_line,
     "Frame2",
     {1485, 495, 4005, 195},
     "Roof :",
     42,
     sans_8,
     standard,
     false},
    {"Form1", "Label31", code_cell, "Frame2", {585, 765, 705, 195}, "", 35, sans_8, orange, false},
    {"Form1",
     "Label35",
     description_line,
     "Frame2",
     {1485, 765, 4005, 195},
     "Engine :",
     41,
     sans_8,
     standard,
     false},
    {"Form1", "Label30", code_cell, "Frame2", {585, 1035, 705, 195}, "", 34, sans_8, orange, false},
    {"Form1",
     "Label36",
     description_line,
     "Frame2",
     {1485, 1035, 4005, 195},
     "Drive :",
     40,
     sans_8,
     standard,
     false},
    {"Form1", "Label29", code_cell, "Frame2", {585, 1305, 705, 195}, "", 33, sans_8, orange, false},
    {"Form1",
     "Label37",
     description_line,
     "Frame2",
     {1485, 1305, 4005, 195},
     "Seat Type :",
     43,
     sans_8,
     standard,
     false},
    {"Form1", "Label28", code_cell, "Frame2", {585, 1575, 705, 195}, "", 32, sans_8, orange, false},
    {"Form1",
     "Label38",
     description_line,
     "Frame2",
     {1485, 1575, 4005, 195},
     "Trim :",
     39,
     sans_8,
     standard,
     false},
    {"Form1", "Label27", code_cell, "Frame2", {585, 1845, 705, 195}, "", 31, sans_8, orange, false},
    {"Form1",
     "Label39",
     description_line,
     "Frame2",
     {1485, 1845, 4005, 195},
     "Transmission Type :",
     38,
     sans_8,
     standard,
     false},
    {"Form1", "Label26", code_cell, "Frame2", {585, 2115, 705, 195}, "", 30, sans_8, orange, false},
    {"Form1",
     "Label40",
     description_line,
     "Frame2",
     {1485, 2115, 4005, 195},
     "Engine Type :",
     37,
     sans_8,
     standard,
     false},
    {"Form1", "Label25", code_cell, "Frame2", {585, 2385, 705, 195}, "", 29, sans_8, orange, false},
    {"Form1",
     "Label41",
     description_line,
     "Frame2",
     {1485, 2385, 4005, 195},
     "Country :",
     36,
     sans_8,
     standard,
     false},
    // The model frame's legend.
    {"Form1",
     "Label23",
     legend_marker,
     "Frame2",
     {360, 450, 195, 285},
     "*",
     44,
     sans_18,
     standard,
     false},
    {"Form1",
     "Label33",
     legend_marker,
     "Frame2",
     {360, 1260, 195, 285},
     "*",
     47,
     sans_18,
     standard,
     false},
    {"Form1",
     "Label43",
     legend_marker,
     "Frame2",
     {360, 1800, 195, 285},
     "*",
     49,
     sans_18,
     standard,
     false},
    {"Form1",
     "Label42",
     legend_marker,
     "Frame2",
     {360, 2070, 195, 285},
     "*",
     48,
     sans_18,
     standard,
     false},
    {"Form1",
     "Label24",
     legend_marker,
     "Frame2",
     {765, 2970, 195, 285},
     "*",
     45,
     sans_18,
     standard,
     false},
    {"Form1",
     "Label32",
     label,
     "Frame2",
     {1080, 2745, 4020, 780},
     legend_text,
     46,
     sans_8,
     standard,
     true},
    // The About window.
    {"Form2",
     "Label1",
     label,
     "",
     {405, 405, 3975, 240},
     "Platewise (For 1990-1996 Cars)",
     0,
     sans_8,
     face,
     false},
    {"Form2", "Label6", label, "", {1890, 810, 825, 195}, "Version 2.3", 5, sans_8, face, false},
    {"Form2", "Label2", label, "", {1800, 1170, 1050, 195}, nullptr, 1, sans_8, face, false},
    {"Form2", "Label3", label, "", {1980, 1530, 690, 240}, nullptr, 2, sans_8, face, false},
    {"Form2", "Label4", link, "", {1305, 2025, 2175, 240}, nullptr, 3, sans_8, face, false},
    {"Form2",
     "Label5",
     label,
     "",
     {1665, 2520, 1365, 240},
     "Click my website :)",
     4,
     sans_8,
     face,
     false},
    // The data plate window.
    {"Form3", "Picture2", picture, "", {0, 0, 9660, 7260}, "", 1, sans_8, standard, false},
    {"Form3", "Picture1", picture, "", {9630, 0, 4860, 3660}, "", 0, sans_8, standard, false},
    {"Form3",
     "Label2",
     label,
     "",
     {10260, 4095, 3435, 1230},
     close_up_text,
     3,
     sans_10,
     face,
     true},
    {"Form3",
     "Label1",
     label,
     "",
     {10305, 5805, 3435, 870},
     engine_bay_text,
     2,
     sans_10,
     face,
     true},
};

// Looks a window up by name in program_windows. An unknown name throws std::invalid_argument,
// which fails the calling test instead of returning a dangling reference.
const WindowDescription& window_named(std::string_view name) {
    for (const WindowDescription* window : program_windows) {
        if (window->name == name)
            return *window;
    }
    throw std::invalid_argument(std::string(name));
}

class PinnedControl : public ::testing::TestWithParam<Pinned> {};

// The ASSERT stops the test on a missing control, so the dereferences after it never see null. The
// font face goes through string_view so that text is compared, not pointers.
TEST_P(PinnedControl, IsDescribedAsLaidOut) {
    const Pinned& pinned = GetParam();
    const ControlDescription* control = find_control(window_named(pinned.window), pinned.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->kind, pinned.kind);
    EXPECT_EQ(control->parent, pinned.parent);
    EXPECT_EQ(control->box, pinned.box);
    if (pinned.caption) {
        EXPECT_EQ(control->caption, pinned.caption);
    }
    EXPECT_EQ(control->tab_index, pinned.tab_index);
    EXPECT_EQ(std::string_view(control->font.face), pinned.font.face);
    EXPECT_EQ(control->font.points, pinned.font.points);
    EXPECT_EQ(control->font.bold, pinned.font.bold);
    EXPECT_EQ(control->colours, pinned.colours);
    EXPECT_EQ(control->word_wrap, pinned.word_wrap);
    EXPECT_EQ(control->alignment, TextAlignment::left);
}

// Parameter names join window and control, e.g. Form1_Label100. A control name repeated within one
// window would make two tests with the same name.
INSTANTIATE_TEST_SUITE_P(Windows, PinnedControl, ::testing::ValuesIn(pinned_controls),
                         [](const ::testing::TestParamInfo<Pinned>& info) {
                             return std::string(info.param.window) + "_" + info.param.name;
                         });

// Multisets keyed by window make a control listed twice, moved to another window or left unpinned
// show up as a difference.
TEST(WindowDescriptions, HoldExactlyThePinnedControlsEachNamedOnce) {
    std::map<std::string, std::multiset<std::string>> described;
    std::map<std::string, std::multiset<std::string>> pinned;
    for (const WindowDescription* window : program_windows) {
        for (const ControlDescription& control : window->controls)
            described[std::string(window->name)].insert(std::string(control.name));
    }
    for (const Pinned& control : pinned_controls)
        pinned[control.window].insert(control.name);
    EXPECT_EQ(described, pinned);
}

struct PinnedWindow {
    const char* name;
    const char* title;
    TwipsBox client;
    WindowFrame frame;
    ProgramResource icon;
    ControlColours background;
    AccessibleRole role;
    bool menu_bar;
};

void PrintTo(const PinnedWindow& window, std::ostream* out) {
    *out << window.name;
}

class PinnedWindowRecord : public ::testing::TestWithParam<PinnedWindow> {};

// Every window's own font is pinned to one face and size. Only whether a menu bar exists is
// checked here; its entries are compared through the formatted text elsewhere.
TEST_P(PinnedWindowRecord, IsDescribedAsLaidOut) {
    const PinnedWindow& pinned = GetParam();
    const WindowDescription& window = window_named(pinned.name);
    EXPECT_EQ(window.title, pinned.title);
    EXPECT_EQ(window.client, pinned.client);
    EXPECT_EQ(window.frame.resizable, pinned.frame.resizable);
    EXPECT_EQ(window.frame.minimize_box, pinned.frame.minimize_box);
    EXPECT_EQ(window.frame.maximize_box, pinned.frame.maximize_box);
    EXPECT_EQ(window.frame.taskbar_button, pinned.frame.taskbar_button);
    EXPECT_EQ(window.icon, pinned.icon);
    EXPECT_EQ(window.background, pinned.background);
    EXPECT_EQ(window.role, pinned.role);
    EXPECT_EQ(std::string_view(window.font.face), "MS Sans Serif");
    EXPECT_EQ(window.font.points, 8.25);
    EXPECT_FALSE(window.font.bold);
    EXPECT_EQ(!window.menu_bar.empty(), pinned.menu_bar);
}

// Only Form1 has a menu bar and the maximize and minimize boxes. Form3 is neither resizable nor
// given a taskbar button.
INSTANTIATE_TEST_SUITE_P(Windows, PinnedWindowRecord,
                         ::testing::Values(PinnedWindow{"Form1",
                                                        "Platewise (For 1990-1996 Cars)",
                                                        {1260, 2610, 13020, 5685},
                                                        {true, true, true, true},
                                                        ProgramResource::japan_flag_icon,
                                                        standard,
                                                        AccessibleRole::window,
                                                        true},
                                           PinnedWindow{"Form2",
                                                        "About",
                                                        {5625, 3630, 4680, 3090},
                                                        {true, false, false, true},
                                                        ProgramResource::about_icon,
                                                        face,
                                                        AccessibleRole::dialog,
                                                        false},
                                           PinnedWindow{"Form3",
                                                        "Data Plate Location",
                                                        {420, 1665, 14415, 7230},
                                                        {false, false, false, false},
                                                        ProgramResource::data_plate_icon,
                                                        face,
                                                        AccessibleRole::dialog,
                                                        false}),
                         [](const ::testing::TestParamInfo<PinnedWindow>& info) {
                             return info.param.name;
                         });

// Label2 and Label3 have null captions in the pinned rows, so their texts are only checked loosely
// here, by a prefix and a substring.
TEST(WindowDescriptions, AboutTextsOfTheProgramsOwnChoosing) {
    const WindowDescription& about = window_named("Form2");
    EXPECT_TRUE(find_control(about, "Label2")->caption.starts_with("By "));
    EXPECT_NE(find_control(about, "Label3")->caption.find("2008"), std::string_view::npos);
    // The link shows the very address that a click opens.
    EXPECT_EQ(find_control(about, "Label4")->caption, website);
}

// The controls that Tab reaches, in the order it reaches them.
std::vector<std::string> tab_order(const WindowDescription& window) {
    // Collects the tab stops whatever their tab index, then sorts them by tab index. std::sort is
    // not stable, so stops that share an index come out in no set order. For Form1, the indexes 0,
    // 2, 24 and 25 give Text1, Command2, Command1, Text2.
    std::vector<const ControlDescription*> stops;
    for (const ControlDescription& control : window.controls) {
        if (control.tab_stop)
            stops.push_back(&control);
    }
    std::sort(stops.begin(), stops.end(),
              [](const auto* a, const auto* b) { return a->tab_index < b->tab_index; });
    std::vector<std::string> names;
    for (const ControlDescription* control : stops)
        names.emplace_back(control->name);
    return names;
}

TEST(WindowDescriptions, TabReachesTheEntryBoxesButtonsLinkAndPhotographsOnly) {
    // The model button comes before the model box.
    EXPECT_EQ(tab_order(window_named("Form1")),
              (std::vector<std::string>{"Text1", "Command2", "Command1", "Text2"}));
    // A web address that the keyboard cannot reach would be lost to keyboard users.
    EXPECT_EQ(tab_order(window_named("Form2")), (std::vector<std::string>{"Label4"}));
    // Picture1 has tab index 0 and Picture2 has 1, so the right-hand photograph comes first.
    EXPECT_EQ(tab_order(window_named("Form3")), (std::vector<std::string>{"Picture1", "Picture2"}));
}

// A control shows a focus mark exactly when it is a tab stop and not a picture. On Form3 both
// photographs take the focus but show no mark.
TEST(WindowDescriptions, FocusMarksOnAllTabStopsButThePhotographs) {
    for (const WindowDescription* window : program_windows) {
        for (const ControlDescription& control : window->controls) {
            const bool marked = control.tab_stop && control.kind != ControlKind::picture;
            EXPECT_EQ(control.focus_mark, marked) << window->name << "." << control.name;
        }
    }
}

struct PinnedCommand {
    const char* window;
    const char* name;
    ControlCommand command;
};

// Any control not listed must carry ControlCommand::none. A command added to another control fails
// here, named by window and control.
TEST(WindowDescriptions, OnlyTheButtonsAndTheLinkDoAnything) {
    const std::vector<PinnedCommand> commands{
        {"Form1", "Command2", ControlCommand::look_up_vin},
        {"Form1", "Command1", ControlCommand::look_up_model_number},
        {"Form2", "Label4", ControlCommand::open_website},
    };
    for (const WindowDescription* window : program_windows) {
        for (const ControlDescription& control : window->controls) {
            // A control is matched by both window and name, since Label4 and other names recur
            // across windows.
            const auto pinned = std::find_if(commands.begin(), commands.end(), [&](const auto& c) {
                return window->name == c.window && control.name == c.name;
            });
            const ControlCommand expected =
                pinned == commands.end() ? ControlCommand::none : pinned->command;
            EXPECT_EQ(control.command, expected) << window->name << "." << control.name;
        }
    }
}

// Row indexes count from 0 top to bottom, and the code cell and description line of a row carry
// the same frame and row. In the model frame, the code cells' names run Label22, Label31, Label30
// … Label25 down the rows, so row order is not name order.
TEST(WindowDescriptions, ResultRowsAreFoundByFrameAndRow) {
    // The lookups write row k of a frame; each frame's rows, top to bottom, are these labels.
    const std::vector<std::pair<const char*, const char*>> vin{
        {"Label1", "Label11"}, {"Label2", "Label12"}, {"Label3", "Label13"}, {"Label4", "Label14"},
        {"Label5", "Label15"}, {"Label6", "Label16"}, {"Label7", "Label17"}, {"Label8", "Label18"},
        {"Label9", "Label19"}, {"Label10", "Label20"}};
    const std::vector<std::pair<const char*, const char*>> model{
        {"Label22", "Label34"}, {"Label31", "Label35"}, {"Label30", "Label36"},
        {"Label29", "Label37"}, {"Label28", "Label38"}, {"Label27", "Label39"},
        {"Label26", "Label40"}, {"Label25", "Label41"}};
    const WindowDescription& main = window_named("Form1");
    const auto check = [&](const auto& rows, ResultFrame frame) {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (const char* name : {rows[row].first, rows[row].second}) {
                const ControlDescription* control = find_control(main, name);
                EXPECT_EQ(control->result_frame, frame) << name;
                EXPECT_EQ(control->result_row, static_cast<int>(row)) << name;
            }
        }
    };
    check(vin, ResultFrame::vin);
    check(model, ResultFrame::model);
    EXPECT_EQ(find_control(main, "Text1")->entry, EntryBox::vin);
    EXPECT_EQ(find_control(main, "Text2")->entry, EntryBox::model_number);
}

// VIN row k's bare caption is field k's name followed by " :", so vin_rows and vin_fields must
// stay in the same order. In the model frame, only the row whose code cell is Label27 has a
// shorter bare caption than its "Transmission Type :" design caption.
TEST(ResultRows, BareCaptionsAreTheDesignCaptionsButForTheTransmissionRow) {
    for (std::size_t row = 0; row < vin_rows.size(); ++row) {
        EXPECT_EQ(vin_rows[row].bare_caption, std::string(vin_fields[row].name) + " :");
        EXPECT_EQ(vin_rows[row].bare_caption, vin_rows[row].design_caption);
    }
    for (const ModelRow& row : model_rows) {
        if (row.row.code_cell.name == "Label27") {
            EXPECT_EQ(row.row.bare_caption, "Transmission :");
        } else {
            EXPECT_EQ(row.row.bare_caption, row.row.design_caption);
        }
    }
}

// What screen readers say of each control that does not say it with its caption.
struct PinnedAccessible {
    const char* window;
    const char* name;
    AccessibleRole role;
    const char* accessible_name; // as announced while the window shows its design captions
    bool described;
};

// The control's own design caption is passed in, so each name is the one announced before any
// lookup fills the cells.
TEST(WindowDescriptions, ScreenReadersHearWhatEachControlIs) {
    const std::vector<PinnedAccessible> pinned{
        {"Form1", "Text1", AccessibleRole::editable_text, vin_prompt, false},
        {"Form1", "Text2", AccessibleRole::editable_text, model_prompt, false},
        {"Form1", "Command2", AccessibleRole::push_button, "Get VIN Info", false},
        {"Form1", "Frame2", AccessibleRole::grouping, "Vehicle Model Number Information", false},
        // An empty code cell says nothing: the description line beside it names the field.
        {"Form1", "Label1", AccessibleRole::static_text, "", false},
        {"Form1", "Label27", AccessibleRole::static_text, "", false},
        {"Form1", "Label11", AccessibleRole::static_text, "Manufacturer :", false},
        {"Form1", "Label23", AccessibleRole::static_text, "May be left blank", true},
        {"Form1", "Label24", AccessibleRole::static_text,
         "Marker of positions that may be left blank", true},
        {"Form2", "Label4", AccessibleRole::link, website, false},
        {"Form3", "Picture1", AccessibleRole::graphic, "Data plate photograph", true},
        {"Form3", "Picture2", AccessibleRole::graphic, "Engine bay photograph", true},
    };
    for (const PinnedAccessible& entry : pinned) {
        const ControlDescription* control = find_control(window_named(entry.window), entry.name);
        ASSERT_NE(control, nullptr) << entry.name;
        EXPECT_EQ(control->accessible.role, entry.role) << entry.name;
        EXPECT_EQ(accessible_name(*control, control->caption), entry.accessible_name) << entry.name;
        EXPECT_EQ(!control->accessible.description.empty(), entry.described) << entry.name;
    }
}

// Only code cells are announced with an empty name, and no control is announced as "*". So the
// legend markers, whose caption is "*", must each name themselves otherwise.
TEST(WindowDescriptions, NoControlButAnEmptyCodeCellIsAnnouncedAsAStarOrAsNothing) {
    for (const WindowDescription* window : program_windows) {
        for (const ControlDescription& control : window->controls) {
            const std::string_view name = accessible_name(control, control.caption);
            EXPECT_EQ(name.empty(), control.kind == ControlKind::code_cell)
                << window->name << "." << control.name;
            EXPECT_NE(name, "*") << window->name << "." << control.name;
        }
    }
}

// The names of a window's controls in the order a screen reader walks them.
std::vector<std::string_view> reading_names(const WindowDescription& window) {
    // Returns string_views into the descriptions' names; they stay valid only as long as the
    // descriptions do.
    std::vector<std::string_view> names;
    for (const ControlDescription* control : reading_order(window))
        names.push_back(control->name);
    return names;
}

// The main window is checked by its first eight controls and by pairs that must be adjacent,
// rather than by the whole list. On Form3, each photograph is followed by the text beside it.
TEST(WindowDescriptions, ScreenReadersWalkEachAreaThenItsRowsCellBeforeLine) {
    const std::vector<std::string_view> main_order = reading_names(window_named("Form1"));
    const std::vector<std::string_view> expected_start{
        "Label100", "Text1", "Command2", "Frame1", "Label1", "Label11", "Label2", "Label12"};
    ASSERT_GE(main_order.size(), expected_start.size());
    EXPECT_TRUE(std::equal(expected_start.begin(), expected_start.end(), main_order.begin()));
    // The VIN frame's last row, then the model area; its bottom row, then the legend.
    const auto at = [&](std::string_view name) {
        return std::find(main_order.begin(), main_order.end(), name) - main_order.begin();
    };
    EXPECT_EQ(at("Label20") + 1, at("Label21"));
    EXPECT_EQ(at("Label21") + 1, at("Text2"));
    EXPECT_EQ(at("Text2") + 1, at("Command1"));
    EXPECT_EQ(at("Command1") + 1, at("Frame2"));
    EXPECT_EQ(at("Frame2") + 1, at("Label22"));
    EXPECT_EQ(at("Label25") + 1, at("Label41"));
    EXPECT_EQ(at("Label41") + 1, at("Label23"));
    EXPECT_EQ(main_order.back(), "Label32");

    EXPECT_EQ(reading_names(window_named("Form2")),
              (std::vector<std::string_view>{"Label1", "Label6", "Label2", "Label3", "Label4",
                                             "Label5"}));
    EXPECT_EQ(reading_names(window_named("Form3")),
              (std::vector<std::string_view>{"Picture1", "Label2", "Picture2", "Label1"}));
}

// Tab may take another order (the model area's button comes before its box): a screen
// reader walks every control once, whatever takes the focus.
TEST(WindowDescriptions, EveryControlIsReadOnce) {
    // Both lists are sorted before comparing, so order is ignored. A control read twice, or never,
    // still shows as a difference.
    for (const WindowDescription* window : program_windows) {
        std::vector<std::string_view> read = reading_names(*window);
        std::vector<std::string_view> listed;
        for (const ControlDescription& control : window->controls)
            listed.push_back(control.name);
        std::sort(read.begin(), read.end());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(read, listed) << window->name;
    }
}

struct CopyCase {
    const char* focused;
    ControlCommand copy;
};

// The copy command follows the area that holds the focus, not only the frame: the VIN box and its
// button copy the VIN result though they sit outside Frame1. The VIN prompt Label100 copies
// nothing, and so does a name found in no control. On the About window nothing copies at all.
TEST(WindowDescriptions, CtrlCCopiesTheFrameOfTheFocusedArea) {
    const std::vector<CopyCase> cases{
        {"Text1", ControlCommand::copy_vin_result},
        {"Command2", ControlCommand::copy_vin_result},
        {"Frame1", ControlCommand::copy_vin_result},
        {"Label11", ControlCommand::copy_vin_result},
        {"Text2", ControlCommand::copy_model_result},
        {"Command1", ControlCommand::copy_model_result},
        {"Label32", ControlCommand::copy_model_result},
        {"Label100", ControlCommand::none},
        {"NoSuchControl", ControlCommand::none},
    };
    for (const CopyCase& c : cases)
        EXPECT_EQ(copy_command_for(window_named("Form1"), c.focused), c.copy) << c.focused;
    EXPECT_EQ(copy_command_for(window_named("Form2"), "Label4"), ControlCommand::none);
}

// Each frame's context menu holds exactly one entry, whose ampersand marks the access key.
TEST(WindowDescriptions, EachFrameOffersCopyOfItsOwnResult) {
    const WindowDescription& main = window_named("Form1");
    for (const auto& [frame, copy] : {std::pair{"Frame1", ControlCommand::copy_vin_result},
                                      std::pair{"Frame2", ControlCommand::copy_model_result}}) {
        const ControlDescription* control = find_control(main, frame);
        ASSERT_EQ(control->context_menu.size(), 1u);
        EXPECT_EQ(control->context_menu[0].caption, "&Copy");
        EXPECT_EQ(control->context_menu[0].command, copy);
    }
}

// A control in a frame gets the frame's corner added to its own box: Label25 lands at 7245, 3690.
// A control placed on the window, such as Text1, keeps its box unchanged.
TEST(WindowDescriptions, ControlsInAFrameAreMeasuredFromItsCorner) {
    const WindowDescription& main = window_named("Form1");
    EXPECT_EQ(box_on_client_area(main, *find_control(main, "Label25")),
              (TwipsBox{6660 + 585, 1305 + 2385, 705, 195}));
    EXPECT_EQ(box_on_client_area(main, *find_control(main, "Text1")),
              (TwipsBox{180, 855, 3840, 330}));
}

// Picture2, the larger picture at the left, shows the engine bay, and Picture1 shows the data
// plate. The About link carries a pointer resource of its own.
TEST(WindowDescriptions, ResourcesOfThePicturesAndTheLink) {
    const WindowDescription& plate = window_named("Form3");
    EXPECT_EQ(find_control(plate, "Picture2")->resource, ProgramResource::engine_bay_photo);
    EXPECT_EQ(find_control(plate, "Picture1")->resource, ProgramResource::data_plate_photo);
    EXPECT_EQ(find_control(window_named("Form2"), "Label4")->resource,
              ProgramResource::globe_pointer);
}

} // namespace
} // namespace platewise
