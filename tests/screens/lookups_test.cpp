// The two lookups and the VIN code cells' change hook, against a main window without a
// window system: what is written where, and in which order.

#include "screens/lookups.hpp"

#include "fake_main_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace platewise {
namespace {

using testing::FakeMainWindow;

// The captions the VIN description lines show with nothing decoded, row 0 to 9; rows a lookup
// finds nothing for end up showing these.
const std::array<std::string, 10> vin_bare_captions{
    "Manufacturer :",       "Engine Type :",          "Vehicle Line :", "Model Change :",
    "Body Type :",          "Restraint System :",     "Check Digit :",  "Model Year :",
    "Manufacturer Plant :", "Vehicle Serial Number :"};

// The position in the log of the first write that starts with `prefix`.
std::ptrdiff_t first(const std::vector<std::string>& writes, const std::string& prefix) {
    // When no write matches, this returns writes.size(), a position later than any real one.
    const auto at = std::find_if(writes.begin(), writes.end(),
                                 [&](const std::string& w) { return w.starts_with(prefix); });
    return at - writes.begin();
}

// The position of the last write that starts with `prefix`: with reverse iterators, rend() - at
// counts one past the match from the front, hence the - 1; a match at index 2 of five writes gives
// 3 - 1 = 2, and no match gives -1.
std::ptrdiff_t last(const std::vector<std::string>& writes, const std::string& prefix) {
    const auto at = std::find_if(writes.rbegin(), writes.rend(),
                                 [&](const std::string& w) { return w.starts_with(prefix); });
    return writes.rend() - at - 1;
}

TEST(ChangeHook, RunsOnWritesThatChangeTheCellOnly) {
    FakeMainWindow window;
    // Writing "" over the cell's initial "" is no change, so neither the cell write nor a hook is
    // logged.
    write_code_cell(window, ResultFrame::vin, 0, "");
    EXPECT_TRUE(window.writes.empty()) << "an unchanged empty cell runs nothing";

    write_code_cell(window, ResultFrame::vin, 0, "JN1");
    // A changed cell runs the hook, which writes the row's description line with the decoded text.
    EXPECT_EQ(window.vin_lines[0], "Manufacturer : Nissan Passenger Vehicle");

    // The same text again: nothing is written, so the line keeps what it shows.
    window.vin_lines[0] = "Manufacturer :";
    // Cleared so the next check sees only what the repeated write logs.
    window.writes.clear();
    write_code_cell(window, ResultFrame::vin, 0, "JN1");
    EXPECT_TRUE(window.writes.empty());
    EXPECT_EQ(window.vin_lines[0], "Manufacturer :");

    // A change of letter case is a change.
    write_code_cell(window, ResultFrame::vin, 0, "jn1");
    // The cell write is logged first and the hook's line right after it; the lower-case code
    // decodes to the same manufacturer text as "JN1".
    EXPECT_EQ(window.writes,
              (std::vector<std::string>{"cell vin 0 = jn1",
                                        "line vin 0 = Manufacturer : Nissan Passenger Vehicle"}));
}

TEST(ChangeHook, RunsInsideTheWriteBeforeTheWriterGoesOn) {
    FakeMainWindow window;
    window.vin = "JN1RZ24S0LX000001";
    // Each hook's line falls between its own cell write and the next one, so it runs within
    // write_code_cell, not after a batch of writes.
    write_code_cell(window, ResultFrame::vin, 1, "R");
    write_code_cell(window, ResultFrame::vin, 2, "Z");
    EXPECT_EQ(window.writes, (std::vector<std::string>{
                                 "cell vin 1 = R", "line vin 1 = Engine Type : VG30DE",
                                 "cell vin 2 = Z", "line vin 2 = Vehicle Line : Nissan 300ZX"}));
}

TEST(ChangeHook, ModelCellsHaveNone) {
    FakeMainWindow window;
    // A model cell write logs only the cell: no description line follows it.
    write_code_cell(window, ResultFrame::model, 7, "U");
    EXPECT_EQ(window.writes, (std::vector<std::string>{"cell model 7 = U"}));
}

TEST(VinLookup, EmptiesCellsThenResetsLinesThenWritesPieces) {
    FakeMainWindow window;
    window.vin = "JN1RZ24S0LX000001";
    // A first full lookup fills every row, so the second, shorter VIN has old pieces to clear.
    look_up_vin(window);
    window.writes.clear();
    window.vin = "JN1RZ";
    look_up_vin(window);

    const auto& w = window.writes;
    // Every VIN cell is emptied before any line is reset, and the first line write is the bare
    // caption, not decoded text.
    EXPECT_LT(last(w, "cell vin 9 = "), first(w, "line vin 0 = Manufacturer :"));
    EXPECT_EQ(w[static_cast<std::size_t>(first(w, "line vin 0 = Manufacturer :"))],
              "line vin 0 = Manufacturer :");
    // Every line is back at its bare caption before the first piece is written.
    EXPECT_LT(last(w, "line vin 9 = Vehicle Serial Number :"), first(w, "cell vin 0 = JN1"));
    // "JN1RZ" gives three pieces, "JN1", "R" and "Z", so the last write is the hook's line for row
    // 2.
    EXPECT_EQ(w.back(), "line vin 2 = Vehicle Line : Nissan 300ZX");

    EXPECT_EQ(window.vin_cells,
              (std::array<std::string, 10>{"JN1", "R", "Z", "", "", "", "", "", "", ""}));
    EXPECT_EQ(window.vin_lines[0], "Manufacturer : Nissan Passenger Vehicle");
    // Rows 3 to 9 get no piece, so their lines keep the bare captions the reset wrote.
    for (std::size_t row = 3; row < 10; ++row)
        EXPECT_EQ(window.vin_lines[row], vin_bare_captions[row]) << "row " << row;
}

// After a VIN too short for a serial number the serial cell stays empty, no hook runs
// for it, and the serial line keeps its bare caption without a trailing blank.
TEST(VinLookup, ShortVinKeepsTheBareSerialCaption) {
    // Empty, 11 characters and the full 17, each after a full lookup has filled the serial row;
    // only a VIN longer than 11 characters fills it again.
    for (const std::string vin : {"", "JN1RZ24S0LX", "JN1RZ24S0LX000001"}) {
        FakeMainWindow window;
        window.vin = "JN1RZ24S0LX000001";
        look_up_vin(window);
        window.vin = vin;
        look_up_vin(window);
        EXPECT_EQ(window.vin_lines[9],
                  vin.size() > 11 ? "Vehicle Serial Number : 000001" : "Vehicle Serial Number :")
            << vin;
    }
}

TEST(VinLookup, SecondClickWithTheSameVinRewritesEveryPiece) {
    FakeMainWindow window;
    window.vin = "JN1RZ24S0LX000001";
    look_up_vin(window);
    const auto first_lines = window.vin_lines;
    window.writes.clear();
    look_up_vin(window);
    EXPECT_EQ(window.vin_lines, first_lines);
    // Because the cells are emptied first, each piece is a change even with the same VIN: 10
    // empties plus 10 pieces make 20 cell writes, and the lines come out as before.
    EXPECT_EQ(std::count_if(window.writes.begin(), window.writes.end(),
                            [](const std::string& w) { return w.starts_with("cell vin"); }),
              20);
}

// Unlike the VIN lookup, the model lookup resets the lines before the cells.
TEST(ModelLookup, ResetsLinesThenCellsThenCaptionsThenWritesFromTheBottomUp) {
    FakeMainWindow window;
    window.model_number = "KRLGZ32JASU";
    look_up_model_number(window);
    window.writes.clear();
    look_up_model_number(window);

    const std::array<const char*, 8> bare{
        "Roof :", "Engine :",       "Drive :",       "Seat Type :",
        "Trim :", "Transmission :", "Engine Type :", "Country :"};
    std::vector<std::string> reset;
    for (int row = 0; row < 8; ++row)
        reset.push_back("line model " + std::to_string(row) + " = ");
    for (int row = 0; row < 8; ++row)
        reset.push_back("cell model " + std::to_string(row) + " = ");
    for (int row = 0; row < 8; ++row)
        reset.push_back("line model " + std::to_string(row) + " = " + bare[row]);
    const auto& w = window.writes;
    // 24 reset writes (8 lines emptied, 8 cells emptied, 8 lines set to bare captions), then one
    // cell and one line for each of the 8 rows: 40 in all.
    ASSERT_EQ(w.size(), reset.size() + 16);
    EXPECT_EQ(std::vector<std::string>(w.begin(), w.begin() + 24), reset);
    // Pieces are written from the bottom row up: row 7 first, row 0 last.
    EXPECT_EQ(std::vector<std::string>(w.begin() + 24, w.begin() + 26),
              (std::vector<std::string>{"cell model 7 = U",
                                        "line model 7 = Country : Non-California, USA"}));
    EXPECT_EQ(std::vector<std::string>(w.end() - 2, w.end()),
              (std::vector<std::string>{"cell model 0 = K", "line model 0 = Roof : T-Bar Roof"}));
    EXPECT_EQ(window.model_cells,
              (std::array<std::string, 8>{"K", "R", "L", "G", "J", "A", "S", "U"}));
}

TEST(ModelLookup, RowsWithoutFindingKeepEmptyCellAndBareCaption) {
    FakeMainWindow window;
    window.model_number = "KRLGZ32JASU";
    look_up_model_number(window);
    window.model_number = "KRLGZ32AASU";
    look_up_model_number(window);
    // The changed model number leaves row 5 without a finding: its cell stays empty and its line
    // keeps the bare caption.
    EXPECT_EQ(window.model_cells[5], "");
    EXPECT_EQ(window.model_lines[5], "Transmission :");

    window.model_number = "";
    look_up_model_number(window);
    // An empty model number still fills some rows: row 4's cell gets "X", and several lines get
    // decoded text under captions other than their bare ones ("Seats :", "Transmission Type :"),
    // while Engine, Drive and Country keep their bare captions.
    EXPECT_EQ(window.model_cells, (std::array<std::string, 8>{"", "", "", "", "X", "", "", ""}));
    EXPECT_EQ(window.model_lines,
              (std::array<std::string, 8>{
                  "Roof : Standard", "Engine :", "Drive :", "Seats : 2 Seater", "Trim : Leather",
                  "Transmission Type : Manual", "Engine Type : Non-Turbo", "Country :"}));
}

} // namespace
} // namespace platewise
