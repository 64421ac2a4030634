// Both lookups through the window: a text set into the entry box, a click on its button, and
// the code cells and description lines read back. Worked examples, short, long, empty and
// non-ASCII input, and what a second lookup leaves of the first.

#include "program_fixture.hpp"

#include <cstring>
#include <map>
#include <string>

namespace platewise::win32::testing {
namespace {

// One lookup through the window: the text goes into the box named by box, and the button named by
// button is clicked. Only the labels listed in shown are checked, and any other label may hold
// anything. The earlier text, when not empty, is always set directly and never pasted, whatever
// pasted says.
struct LookupCase {
    const char* name;
    const char* box;
    const char* button;
    std::wstring typed;
    // Labels and the texts they show afterwards.
    std::map<std::string, std::wstring> shown;
    // Typed and looked up first, when the case is about a second lookup.
    std::wstring earlier = {};
    // Pasted from the clipboard rather than set as the box's text.
    bool pasted = false;
};

// Google Test calls this overload to print a parameter in failure messages; it prints the case's
// name alone, where the whole struct would carry typed texts of over 16 K characters.
void PrintTo(const LookupCase& lookup, std::ostream* out) {
    *out << lookup.name;
}

// The cells of the worked VIN JN1RZ24S0LX000001: its first three characters share Label1 (JN1),
// each of the next eight has a cell of its own from Label2 to Label9 (R, Z, 2, 4, S, 0, L, X), and
// the six that remain fill Label10 (000001). Label11 to Label20 are description lines, each a
// caption, a colon and what the rules found.
const std::map<std::string, std::wstring> example_vin{
    {"Label1", L"JN1"},
    {"Label2", L"R"},
    {"Label3", L"Z"},
    {"Label4", L"2"},
    {"Label5", L"4"},
    {"Label6", L"S"},
    {"Label7", L"0"},
    {"Label8", L"L"},
    {"Label9", L"X"},
    {"Label10", L"000001"},
    {"Label11", L"Manufacturer : Nissan Passenger Vehicle"},
    {"Label12", L"Engine Type : VG30DE"},
    {"Label13", L"Vehicle Line : Nissan 300ZX"},
    {"Label14", L"Model Change : Z32"},
    {"Label15", L"Body Type : 2 Seater"},
    {"Label16", L"Restraint System : Standard"},
    {"Label17", L"Check Digit : 0"},
    {"Label18", L"Model Year : 1990"},
    {"Label19", L"Manufacturer Plant : Hiratsuka"},
    {"Label20", L"Vehicle Serial Number : 000001"},
};

// An empty VIN leaves the listed code cells empty, and every listed description line is its
// caption and colon with nothing after it.
const std::map<std::string, std::wstring> empty_vin{
    {"Label1", L""},
    {"Label10", L""},
    {"Label11", L"Manufacturer :"},
    {"Label12", L"Engine Type :"},
    {"Label19", L"Manufacturer Plant :"},
    // No hook runs for the unchanged empty serial cell: the bare caption, no blank after it.
    {"Label20", L"Vehicle Serial Number :"},
};

// The cells of the worked model number KRLGZ32JASU: K goes to Label22, then R, L and G run down
// from Label31 to Label29, and J, A, S and U run down from Label28 to Label25. The middle
// characters Z32 have no cell among those checked. Label34 to Label41 are the description lines.
const std::map<std::string, std::wstring> example_model{
    {"Label22", L"K"},
    {"Label31", L"R"},
    {"Label30", L"L"},
    {"Label29", L"G"},
    {"Label28", L"J"},
    {"Label27", L"A"},
    {"Label26", L"S"},
    {"Label25", L"U"},
    {"Label34", L"Roof : T-Bar Roof"},
    {"Label35", L"Engine : VG30DE"},
    {"Label36", L"Drive : Left Hand Drive"},
    {"Label37", L"Seats : 2+2"},
    {"Label38", L"Trim : Cloth"},
    {"Label39", L"Transmission Type : Automatic"},
    {"Label40", L"Engine Type : Twin Turbo"},
    {"Label41", L"Country : Non-California, USA"},
};

// Far longer than anything the rules read. Not a megabyte: Wine's edit control takes time
// that grows with the square of a line's length (64 K characters take it 15 s to set), so
// a megabyte is read through a plain window in text_conversion_test.cpp instead.
const std::wstring long_tail(std::size_t{1} << 14, L'7');

// The serial cell starts at the twelfth character: vin_of_twelve ends there and shows that one 0,
// while the 16 K cases append long_tail yet expect the worked maps unchanged, so only six serial
// characters are shown. The emoji is two UTF-16 units but counts as one character, so Label1 holds
// it with N1 and Label2 is still R. Lone surrogates show as U+FFFD. In the two pasted cases, the
// trailing {} leaves earlier empty and true sets pasted.
const std::vector<LookupCase> lookups{
    {"vin_example", "Text1", "Command2", L"JN1RZ24S0LX000001", example_vin},
    {"vin_lower_case",
     "Text1",
     "Command2",
     L"jn1rz24s0lx00000a",
     {{"Label1", L"jn1"},
      {"Label11", L"Manufacturer : Nissan Passenger Vehicle"},
      {"Label19", L"Manufacturer Plant : Hiratsuka"},
      {"Label20", L"Vehicle Serial Number : 00000a"}}},
    {"vin_empty", "Text1", "Command2", L"", empty_vin},
    {"vin_short",
     "Text1",
     "Command2",
     L"JN1RZ",
     {{"Label1", L"JN1"},
      {"Label3", L"Z"},
      {"Label4", L""},
      {"Label10", L""},
      {"Label13", L"Vehicle Line : Nissan 300ZX"},
      {"Label14", L"Model Change :"},
      {"Label20", L"Vehicle Serial Number :"}}},
    {"vin_of_twelve",
     "Text1",
     "Command2",
     L"JN1RZ24S0LX0",
     {{"Label10", L"0"}, {"Label20", L"Vehicle Serial Number : 0"}}},
    {"vin_of_16_k_characters", "Text1", "Command2", L"JN1RZ24S0LX000001" + long_tail, example_vin},
    {"vin_with_emoji_first",
     "Text1",
     "Command2",
     L"\U0001F697N1RZ24S0LX000001",
     {{"Label1", L"\U0001F697N1"},
      {"Label11", L"Manufacturer :"},
      {"Label2", L"R"},
      {"Label12", L"Engine Type : VG30DE"}}},
    {"vin_with_emoji_serial",
     "Text1",
     "Command2",
     L"JN1RZ24S0LX00000\U0001F697" + long_tail,
     {{"Label10", L"00000\U0001F697"}, {"Label20", L"Vehicle Serial Number : 00000\U0001F697"}}},
    {"vin_right_to_left",
     "Text1",
     "Command2",
     L"JN1RZ24S0LX\u05E9\u05DC\u05D5\u05DD\u0639\u0631",
     {{"Label10", L"\u05E9\u05DC\u05D5\u05DD\u0639\u0631"},
      {"Label20", L"Vehicle Serial Number : \u05E9\u05DC\u05D5\u05DD\u0639\u0631"}}},
    {"vin_ending_in_a_lone_surrogate",
     "Text1",
     "Command2",
     std::wstring(L"JN1RZ24S0LX00000") + wchar_t(0xD83D),
     {{"Label10", L"00000\uFFFD"}, {"Label20", L"Vehicle Serial Number : 00000\uFFFD"}}},
    {"vin_with_control_characters",
     "Text1",
     "Command2",
     L"JN1\tZ24S0LX00000\x01",
     {{"Label2", L"\t"},
      {"Label12", L"Engine Type :"},
      {"Label13", L"Vehicle Line : Nissan 300ZX"},
      {"Label10", L"00000\x01"}}},
    {"vin_after_a_full_one",
     "Text1",
     "Command2",
     L"JN1RZ",
     {{"Label4", L""},
      {"Label10", L""},
      {"Label18", L"Model Year :"},
      {"Label20", L"Vehicle Serial Number :"}},
     L"JN1RZ24S0LX000001"},
    {"vin_pasted_with_a_lone_surrogate_and_control_characters",
     "Text1",
     "Command2",
     std::wstring(L"JN1\x01Z24S0LX\x7F"
                  L"0000") +
         wchar_t(0xDE97),
     {{"Label1", L"JN1"},
      {"Label2", L"\x01"},
      {"Label12", L"Engine Type :"},
      {"Label10", L"\x7F"
                  L"0000\uFFFD"},
      {"Label20", L"Vehicle Serial Number : \x7F"
                  L"0000\uFFFD"}},
     {},
     true},
    {"model_example", "Text2", "Command1", L"KRLGZ32JASU", example_model},
    {"model_lower_case", "Text2", "Command1", L"krlgz32jasu", example_model},
    {"model_of_eight",
     "Text2",
     "Command1",
     L"RLZ32JSU",
     {{"Label22", L""},
      {"Label31", L"R"},
      {"Label30", L"L"},
      {"Label29", L""},
      {"Label28", L"J"},
      {"Label27", L""},
      {"Label26", L"S"},
      {"Label25", L"U"},
      {"Label34", L"Roof : Standard"},
      {"Label35", L"Engine : VG30DE"},
      {"Label36", L"Drive : Left Hand Drive"},
      {"Label37", L"Seats : 2 Seater"},
      {"Label38", L"Trim : Cloth"},
      {"Label39", L"Transmission Type : Manual"},
      {"Label40", L"Engine Type : Twin Turbo"},
      {"Label41", L"Country : Non-California, USA"}}},
    {"model_empty",
     "Text2",
     "Command1",
     L"",
     {{"Label22", L""},
      {"Label28", L"X"},
      {"Label25", L""},
      {"Label34", L"Roof : Standard"},
      {"Label35", L"Engine :"},
      {"Label36", L"Drive :"},
      {"Label37", L"Seats : 2 Seater"},
      {"Label38", L"Trim : Leather"},
      {"Label39", L"Transmission Type : Manual"},
      {"Label40", L"Engine Type : Non-Turbo"},
      {"Label41", L"Country :"}}},
    {"model_with_two_automatic_letters",
     "Text2",
     "Command1",
     L"KRLGZ32AASU",
     {{"Label27", L""}, {"Label39", L"Transmission :"}}},
    {"model_of_16_k_characters", "Text2", "Command1", L"KRLGZ32JASU" + long_tail, example_model},
    {"model_with_a_lone_surrogate_for_its_country",
     "Text2",
     "Command1",
     std::wstring(L"KRLGZ32JAS") + wchar_t(0xDE97) + L"N",
     {{"Label25", L""}, {"Label41", L"Country :"}, {"Label34", L"Roof : T-Bar Roof"}}},
    {"model_pasted_with_an_emoji",
     "Text2",
     "Command1",
     L"KRLGZ32JAS\U0001F697",
     {{"Label25", L""}, {"Label41", L"Country :"}, {"Label26", L"S"}},
     {},
     true},
    {"model_with_emoji_and_right_to_left_text",
     "Text2",
     "Command1",
     L"\U0001F697R\u05E9GZ32JASU",
     {{"Label22", L""},
      {"Label31", L"R"},
      {"Label35", L"Engine : VG30DE"},
      {"Label25", L"U"},
      {"Label41", L"Country : Non-California, USA"}}},
    {"model_after_a_full_one",
     "Text2",
     "Command1",
     L"",
     {{"Label31", L""},
      {"Label35", L"Engine :"},
      {"Label36", L"Drive :"},
      {"Label25", L""},
      {"Label41", L"Country :"}},
     L"KRLGZ32JASU"},
};

class LookupTest : public ProgramFixture, public ::testing::WithParamInterface<LookupCase> {
protected:
    // Fills the box named by lookup.box with typed, either by WM_SETTEXT or through the clipboard
    // and WM_PASTE, then clicks lookup.button. The box and button come from the case, so a case's
    // earlier lookup goes through the same box and button as the later one.
    void look_up(const LookupCase& lookup, const std::wstring& typed, bool pasted) {
        const HWND box = control(lookup.box);
        if (pasted) {
            put_on_clipboard(typed);
            // WM_PASTE inserts at the selection, so the box is emptied first; otherwise the pasted
            // text would join whatever the box already held.
            SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
            SendMessageW(box, WM_PASTE, 0, 0);
        } else {
            SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
        }
        // BM_CLICK clicks the button as the mouse would; handle_pending_messages then runs
        // whatever is still queued, before any label is read.
        SendMessageW(control(lookup.button), BM_CLICK, 0, 0);
        handle_pending_messages();
    }

    void put_on_clipboard(const std::wstring& text) {
        // ASSERT_TRUE here returns from this helper only: the test goes on and pastes whatever the
        // clipboard held, but the failure is still recorded.
        ASSERT_TRUE(OpenClipboard(main_window()));
        EmptyClipboard();
        // Counts the terminating null that CF_UNICODETEXT needs: an 11-character model number
        // takes 12 wide characters, which is 24 bytes.
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        // The clipboard takes GMEM_MOVEABLE memory; once SetClipboardData succeeds the system owns
        // it, so it is not freed here.
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();
    }
};

TEST_P(LookupTest, shows_what_the_rules_find) {
    const LookupCase& lookup = GetParam();
    // The earlier lookup runs to its end before the checked one, so the labels show what the
    // second lookup leaves of the first.
    if (!lookup.earlier.empty())
        look_up(lookup, lookup.earlier, false);
    look_up(lookup, lookup.typed, lookup.pasted);
    // The map iterates in key order, so failures are reported as Label1, Label10, Label11 and so
    // on, not in the order the case lists them.
    for (const auto& [label, text] : lookup.shown)
        EXPECT_EQ(text_of(control(label)), text) << label;
    // The typed text stays as it was.
    EXPECT_EQ(text_of(control(lookup.box)).size(), lookup.typed.size());
}

// Google Test accepts only letters, digits and underscores in a test name, which is why each
// case's name is written with underscores.
INSTANTIATE_TEST_SUITE_P(Lookups, LookupTest, ::testing::ValuesIn(lookups),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace platewise::win32::testing
