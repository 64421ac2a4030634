// The order in which a screen reader walks each window: the window's accessible object and
// its children depth-first, as AccessibleChildren gives them, with the name each control is
// announced by. The tab order and the controls' stacking stay as they were.

#include "program_fixture.hpp"
#include "win32/accessible_object.hpp"
#include "window_reading.hpp"

#include <oleacc.h>

#include <string>
#include <vector>

namespace platewise::win32::testing {
namespace {

// The controls under an object, depth-first: each child window's own object, then what lies
// under it.
void walk(IAccessible* object, HWND window, std::vector<HWND>& order) {
    // The count is asked of the object itself; a failure or a count of zero or less marks a leaf,
    // and the recursion stops there.
    long count = 0;
    if (FAILED(object->get_accChildCount(&count)) || count <= 0)
        return;
    // One VARIANT for each child, though AccessibleChildren may fill fewer than it was asked for,
    // so only the first `got` entries are read below.
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    long got = 0;
    if (FAILED(AccessibleChildren(object, 0, count, children.data(), &got)))
        return;
    for (long i = 0; i < got; ++i) {
        VARIANT& child = children[static_cast<std::size_t>(i)];
        // Children given as plain child ids (VT_I4) are parts of this object rather than objects
        // of their own, so they never enter the order; only objects that lead to a window can.
        if (child.vt == VT_DISPATCH && child.pdispVal) {
            IAccessible* accessible = nullptr;
            if (SUCCEEDED(child.pdispVal->QueryInterface(accessible_interface,
                                                         reinterpret_cast<void**>(&accessible)))) {
                HWND found = nullptr;
                WindowFromAccessibleObject(accessible, &found);
                // The found != window check keeps the parent's own window out, and IsChild keeps
                // out any window that is not a descendant of this one.
                if (found && found != window && IsChild(window, found)) {
                    order.push_back(found);
                    IAccessible* client = nullptr;
                    // The client object of the control's window is fetched separately, so the walk
                    // goes on into the controls that lie under this one before it moves to the
                    // next sibling.
                    if (SUCCEEDED(AccessibleObjectFromWindow(
                            found, static_cast<DWORD>(OBJID_CLIENT), accessible_interface,
                            reinterpret_cast<void**>(&client)))) {
                        walk(client, found, order);
                        client->Release();
                    }
                }
                accessible->Release();
            }
        }
        // Each variant is cleared, used or not, which releases the dispatch pointer that
        // AccessibleChildren handed over.
        VariantClear(&child);
    }
}

// The walk starts from the window's client object, so the window itself is never in the list; only
// the controls under it are.
std::vector<HWND> walked_controls(HWND window) {
    std::vector<HWND> order;
    IAccessible* client = nullptr;
    if (SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                             accessible_interface,
                                             reinterpret_cast<void**>(&client)))) {
        walk(client, window, order);
        client->Release();
    }
    return order;
}

// The controls met by moving to the next (or previous) object from a control's window
// object, as a screen reader's object navigation does, until there is none.
std::vector<HWND> navigated_controls(HWND start, long direction) {
    std::vector<HWND> order;
    IAccessible* object = nullptr;
    // OBJID_WINDOW rather than OBJID_CLIENT: next and previous are asked of a control's window
    // object, whose neighbours are the other controls.
    if (FAILED(AccessibleObjectFromWindow(start, static_cast<DWORD>(OBJID_WINDOW),
                                          accessible_interface, reinterpret_cast<void**>(&object))))
        return order;
    // The start comes first in the list, so the list can be compared whole with the walked one.
    order.push_back(start);
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    // The cap of 200 stops a navigation that comes back round to a control already met from
    // running forever; such a loop shows up as a list far longer than the walk.
    while (object && order.size() < 200) {
        VARIANT next{};
        // The current object is released right after the call, whether or not it moved, so on each
        // pass the loop holds exactly one reference.
        const HRESULT moved = object->accNavigate(direction, self, &next);
        object->Release();
        object = nullptr;
        // Any result but S_OK ends the list, as does a neighbour given as a child id instead of an
        // object.
        if (moved != S_OK || next.vt != VT_DISPATCH || !next.pdispVal)
            break;
        next.pdispVal->QueryInterface(accessible_interface, reinterpret_cast<void**>(&object));
        next.pdispVal->Release();
        HWND found = nullptr;
        if (object)
            WindowFromAccessibleObject(object, &found);
        // A null handle is pushed when the object reached has no window, so the mismatch shows in
        // the comparison instead of being dropped.
        order.push_back(found);
    }
    // An object is still held here only when the cap of 200 ended the loop.
    if (object)
        object->Release();
    return order;
}

// Every control once, both ways, from the first and from the last one walked.
void expect_navigation_as_walked(HWND window) {
    // The walk is the reference: for a walk A, B, C, next from A must give A, B, C and previous
    // from C must give C, B, A.
    const std::vector<HWND> walked = walked_controls(window);
    ASSERT_FALSE(walked.empty());
    EXPECT_EQ(navigated_controls(walked.front(), NAVDIR_NEXT), walked);
    const std::vector<HWND> backwards(walked.rbegin(), walked.rend());
    EXPECT_EQ(navigated_controls(walked.back(), NAVDIR_PREVIOUS), backwards);
}

// One control as a screen reader hears it; all three fields take part in the comparison.
struct Heard {
    std::string control;     // its design name, from its number
    std::string name;        // what it is announced by
    std::string description; // and what is said after it
    friend bool operator==(const Heard&, const Heard&) = default;
};

// Found by googletest through argument-dependent lookup, so a failing comparison prints lines such
// as Label11 "Manufacturer :", with the description in parentheses only when there is one.
void PrintTo(const Heard& heard, std::ostream* out) {
    *out << heard.control << " \"" << heard.name << "\"";
    if (!heard.description.empty())
        *out << " (" << heard.description << ")";
}

std::vector<Heard> heard_in(HWND window, const WindowDescription& description) {
    std::vector<Heard> heard;
    for (const HWND control : walked_controls(window)) {
        // A control missing from the description keeps a placeholder such as "(number 7)", so it
        // still shows in a failing comparison.
        std::string name = "(number " + std::to_string(GetDlgCtrlID(control)) + ")";
        // The whole list is scanned with no early exit, so if two described names had the same id,
        // the last one would win.
        for (const ControlDescription& described : description.controls) {
            if (control_id(described.name) == GetDlgCtrlID(control))
                name = std::string(described.name);
        }
        const AccessibleReading reading = read_accessible(control);
        heard.push_back({name, reading.name, reading.description});
    }
    return heard;
}

class ReadingOrderTest : public ProgramFixture {};

TEST_F(ReadingOrderTest, main_window_reads_each_area_prompt_box_button_then_its_rows) {
    const std::vector<Heard> heard = heard_in(main_window(), main_window_description);
    // Every control once, in the order of the description, each by the name it is given for
    // what it shows: an empty code cell says nothing.
    std::vector<Heard> expected;
    // The expected name depends on the text the control shows right now, so on a fresh window a
    // code cell is expected with an empty name.
    for (const ControlDescription* control : reading_order(main_window_description)) {
        const std::string shown = to_utf8(text_of(this->control(control->name)));
        expected.push_back({std::string(control->name),
                            std::string(accessible_name(*control, shown)),
                            std::string(control->accessible.description)});
    }
    EXPECT_EQ(heard, expected);

    const std::string vin_prompt = "Enter Your Nissan 300ZX VIN  (Example : JN1RZ24S0LX000001)";
    const std::vector<Heard> vin_area{
        {"Label100", vin_prompt, ""},
        {"Text1", vin_prompt, ""},
        {"Command2", "Get VIN Info", ""},
        {"Frame1", "Vehicle Identification Number Information", ""},
        {"Label1", "", ""},
        {"Label11", "Manufacturer :", ""},
        {"Label2", "", ""},
        {"Label12", "Engine Type :", ""},
    };
    // Checked first, so that slicing the first eight entries never goes past the end.
    ASSERT_GE(heard.size(), vin_area.size());
    EXPECT_EQ(std::vector<Heard>(heard.begin(), heard.begin() + 8), vin_area);
    // The model area after all VIN rows, its legend after its rows.
    EXPECT_EQ(heard.at(24).control, "Label21");
    EXPECT_EQ(heard.at(44).control, "Label23");
    EXPECT_EQ(heard.at(44).name, "May be left blank");
    EXPECT_EQ(heard.back().control, "Label32");

    // Next and previous from one control to another follow the same order.
    expect_navigation_as_walked(main_window());
}

TEST_F(ReadingOrderTest, a_code_cell_is_read_as_the_piece_it_shows_after_a_lookup) {
    // The text is set directly and the button clicked; handle_pending_messages lets any posted
    // work finish before the controls are read.
    SetWindowTextW(control("Text1"), L"JN1RZ24S0LX000001");
    SendMessageW(control("Command2"), BM_CLICK, 0, 0);
    handle_pending_messages();
    const std::vector<Heard> heard = heard_in(main_window(), main_window_description);
    ASSERT_GE(heard.size(), 8u);
    // Entries 4 to 6 are the first code cell, its meaning row and the second code cell; after the
    // lookup the cells are named by the piece they show, "JN1" for the first three characters of
    // the VIN and "R" for the fourth.
    EXPECT_EQ(heard[4], (Heard{"Label1", "JN1", ""}));
    EXPECT_EQ(heard[5], (Heard{"Label11", "Manufacturer : Nissan Passenger Vehicle", ""}));
    EXPECT_EQ(heard[6], (Heard{"Label2", "R", ""}));
}

// A window opened from a menu entry, its description, and everything it is expected to read, in
// order.
struct SecondaryCase {
    const char* name;
    const char* menu_entry;
    const WindowDescription* description;
    std::vector<Heard> heard;
};

// Only the name is printed; it is also the name of the test instance.
void PrintTo(const SecondaryCase& window, std::ostream* out) {
    *out << window.name;
}

class SecondaryReadingOrderTest : public ProgramFixture,
                                  public ::testing::WithParamInterface<SecondaryCase> {};

TEST_P(SecondaryReadingOrderTest, reads_every_text_and_photograph_in_order) {
    const SecondaryCase& window = GetParam();
    choose(window.menu_entry);
    // The opened window is found by its class; at(0) throws when none opened, which fails the test
    // instead of going on with a null handle.
    const HWND opened = windows_of_class(window_class_name(*window.description)).at(0);
    EXPECT_EQ(heard_in(opened, *window.description), window.heard);
    expect_navigation_as_walked(opened);
}

const std::string about_title = "Platewise (For 1990-1996 Cars)";

// The case names become the test names, so they must stay distinct and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(
    Windows, SecondaryReadingOrderTest,
    ::testing::Values(
        SecondaryCase{"about",
                      "About",
                      &about_window_description,
                      {{"Label1", about_title, ""},
                       {"Label6", "Version 2.3", ""},
                       {"Label2", "By Platewise", ""},
                       {"Label3", "\xC2\xA9 2008", ""},
                       {"Label4", "https://platewise.example.org/", ""},
                       {"Label5", "Click my website :)", ""}}},
        SecondaryCase{"data_plate",
                      "DataPlateLocation",
                      &data_plate_window_description,
                      {{"Picture1", "Data plate photograph",
                        "The data plate seen square-on. The 17-character VIN is outlined in "
                        "blue; the model number at the start of the line below it, ending in the "
                        "letter U, is outlined in yellow."},
                       {"Label2",
                        "In the picture above, the VIN number is outlined in blue and the model "
                        "number is outlined in yellow. The last character in the model number "
                        "will end in either \"U\", \"V\" or \"N\".",
                        ""},
                       {"Picture2", "Engine bay photograph",
                        "The engine bay of a red 300ZX with the bonnet open, seen from above the "
                        "front of the car. The data plate, a small light-coloured plate in front "
                        "of the left radiator support bracket, is at the left edge a little below "
                        "the middle, circled in yellow."},
                       {"Label1",
                        "In the picture to the left, the data plate is circled in yellow. It is "
                        "located in front of the left radiator support bracket.",
                        ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace platewise::win32::testing
