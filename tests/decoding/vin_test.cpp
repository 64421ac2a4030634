/*
 * Checks the VIN decoder from two sides: cut_vin, which splits a typed VIN into ten cells by
 * character position, and decode_vin_cell, which turns one cell into a labelled line or nothing.
 * decode_all chains them the way a caller would: cut once, then decode each cell with its 1-based
 * field number and the whole VIN, since the serial field is judged against the VIN rather than a
 * table. Parameterised suites cover edge cases in cutting, code-table lookups and the serial rule.
 * Two table-driven tests check that vin_fields and vin_code_table agree with each other.
 */
#include "decoding/text.hpp"
#include "decoding/vin.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace {

using platewise::cut_vin;
using platewise::decode_vin_cell;
using Pieces = std::array<std::string, 10>;
using Result = std::optional<std::string>;

// Seventeen characters, cut as 3 + 8 × 1 + 6: JN1 / R / Z / 2 / 4 / S / 0 / L / X / 000001.
const std::string example_vin = "JN1RZ24S0LX000001";

// Entry k is the expected line for field k + 1. Field 7 echoes its digit and field 10 echoes the
// serial cell; the other eight lines come from code tables.
constexpr std::array<const char*, 10> example_results{
    "Manufacturer : Nissan Passenger Vehicle",
    "Engine Type : VG30DE",
    "Vehicle Line : Nissan 300ZX",
    "Model Change : Z32",
    "Body Type : 2 Seater",
    "Restraint System : Standard",
    "Check Digit : 0",
    "Model Year : 1990",
    "Manufacturer Plant : Hiratsuka",
    "Vehicle Serial Number : 000001",
};

// Pieces and results are 0-based while field numbers run from 1 to 10, hence the field - 1 index.
// The whole VIN goes to every call because field 10 is checked against VIN positions 12 to 17.
std::array<Result, 10> decode_all(const std::string& vin) {
    const Pieces pieces = cut_vin(vin);
    std::array<Result, 10> results;
    for (int field = 1; field <= 10; ++field) {
        results[field - 1] = decode_vin_cell(field, pieces[field - 1], vin);
    }
    return results;
}

// cut_vin keeps letter case as typed, while decoding ignores it: upper, lower and mixed-case
// copies of the same VIN all produce example_results.
TEST(Vin, ExampleInEitherCase) {
    const Pieces upper{"JN1", "R", "Z", "2", "4", "S", "0", "L", "X", "000001"};
    const Pieces lower{"jn1", "r", "z", "2", "4", "s", "0", "l", "x", "000001"};
    EXPECT_EQ(cut_vin(example_vin), upper);
    EXPECT_EQ(cut_vin("jn1rz24s0lx000001"), lower);
    for (const std::string vin : {"JN1RZ24S0LX000001", "jn1rz24s0lx000001", "jN1rZ24s0Lx000001"}) {
        const auto results = decode_all(vin);
        for (std::size_t k = 0; k < 10; ++k) {
            // The streamed VIN and field number identify the failing copy and field, since all
            // three copies share one loop.
            EXPECT_EQ(results[k], example_results[k]) << vin << " field " << k + 1;
        }
    }
}

// Changing the check digit from 0 to 5 only changes the echoed Check Digit line. Every other
// field's result stays equal to the one for example_vin.
TEST(Vin, WrongCheckDigitChangesOnlyItsOwnLine) {
    const auto right = decode_all(example_vin);
    const auto wrong = decode_all("JN1RZ24S5LX000001");
    for (std::size_t k = 0; k < 10; ++k) {
        // Index 6 is field 7, the check digit.
        if (k == 6) {
            EXPECT_EQ(wrong[k], "Check Digit : 5");
        } else {
            EXPECT_EQ(wrong[k], right[k]) << "field " << k + 1;
        }
    }
}

// One cut_vin case: a name that becomes the test's suffix, the input, and the ten expected cells.
struct CutCase {
    const char* name;
    std::string vin;
    Pieces pieces;
};

// gtest uses PrintTo to show a parameter when a case fails. Printing only the name keeps the raw
// byte strings of some cases out of the output.
void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

class CutVin : public testing::TestWithParam<CutCase> {};

TEST_P(CutVin, Pieces) {
    EXPECT_EQ(cut_vin(GetParam().vin), GetParam().pieces);
}

// Short input leaves the trailing cells empty, and anything past position 17 is dropped. A leading
// blank is kept and shifts every cell by one position. A multi-byte sequence or a stray byte takes
// one position each: in non_ascii the final Z is the 18th position and is cut off, and in
// malformed_bytes the lone lead byte of the last pair is the 17th position while its continuation
// byte is dropped. The name lambda needs unique names made of letters, digits and underscores, as
// gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Vin, CutVin,
    testing::Values(CutCase{"empty", "", {}},
                    CutCase{"five_characters", "JN1RZ", {"JN1", "R", "Z"}},
                    CutCase{"eleven_characters",
                            "JN1RZ24S0LX",
                            {"JN1", "R", "Z", "2", "4", "S", "0", "L", "X"}},
                    CutCase{"sixteen_characters",
                            "JN1RZ24S0LX00000",
                            {"JN1", "R", "Z", "2", "4", "S", "0", "L", "X", "00000"}},
                    CutCase{"longer_than_seventeen",
                            "JN1RZ24S0LX000001999",
                            {"JN1", "R", "Z", "2", "4", "S", "0", "L", "X", "000001"}},
                    CutCase{"leading_blank",
                            " JN1RZ24S0LX000001",
                            {" JN", "1", "R", "Z", "2", "4", "S", "0", "L", "X00000"}},
                    CutCase{"non_ascii",
                            "\xC3\x89N1R\xE2\x82\xAC"
                            "24S0LX0000\xF0\x9F\x98\x80"
                            "1Z",
                            {"\xC3\x89N1", "R", "\xE2\x82\xAC", "2", "4", "S", "0", "L", "X",
                             "0000\xF0\x9F\x98\x80"
                             "1"}},
                    CutCase{"malformed_bytes",
                            "\xC3N1RZ24S0LX\x80"
                            "0000\xE2\x82",
                            {"\xC3N1", "R", "Z", "2", "4", "S", "0", "L", "X",
                             "\x80"
                             "0000\xE2"}}),
    [](const testing::TestParamInfo<CutCase>& info) { return info.param.name; });

// One decode_vin_cell case: a field number, the cell as typed, and the expected line or nullopt.
struct CellCase {
    int field;
    std::string cell;
    Result result;
};

// This suite has no name generator, so gtest names its cases by index, and this printout of field
// and cell is what identifies a failing case.
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << "field " << c.field << ", cell \"" << c.cell << '"';
}

class DecodeCell : public testing::TestWithParam<CellCase> {};

TEST_P(DecodeCell, CodeTables) {
    // Every case passes the same VIN, so the outcome depends only on field and cell.
    EXPECT_EQ(decode_vin_cell(GetParam().field, GetParam().cell, example_vin), GetParam().result);
}

// A cell must match a whole code, in any ASCII case; missing, extra or surrounding characters give
// nullopt, never a partial match. The same letter can mean different things in different fields,
// and field 7 takes one digit or X and shows X in upper case. Bytes outside ASCII never match,
// empty cells never decode in fields 1 to 9, and every field number outside 1 to 10, including
// INT_MIN and INT_MAX, gives nullopt.
INSTANTIATE_TEST_SUITE_P(
    Vin, DecodeCell,
    testing::Values(
        // Whole texts only, in any case.
        CellCase{1, "JN1", "Manufacturer : Nissan Passenger Vehicle"},
        CellCase{1, "jn1", "Manufacturer : Nissan Passenger Vehicle"},
        CellCase{1, "Jn1", "Manufacturer : Nissan Passenger Vehicle"},
        CellCase{1, "JN", std::nullopt}, CellCase{1, " JN", std::nullopt},
        CellCase{1, "JN1 ", std::nullopt}, CellCase{1, "JN2", std::nullopt},
        CellCase{2, "c", "Engine Type : VG30DETT"}, CellCase{2, "x", std::nullopt},
        CellCase{3, "z", "Vehicle Line : Nissan 300ZX"}, CellCase{3, "2", std::nullopt},
        CellCase{3, "0", std::nullopt}, CellCase{4, "3", std::nullopt},
        CellCase{5, "6", "Body Type : 2+2 Seater"},
        CellCase{5, "7", "Body Type : 2 Seater Convertible"}, CellCase{5, "5", std::nullopt},
        CellCase{6, "a", "Restraint System : Automatic"},
        CellCase{6, "H", "Restraint System : Air Bag"}, CellCase{6, "x", std::nullopt},
        CellCase{7, "9", "Check Digit : 9"}, CellCase{7, "10", std::nullopt},
        CellCase{7, "a", std::nullopt},
        // The result text never echoes the typed case.
        CellCase{7, "x", "Check Digit : X"}, CellCase{7, "X", "Check Digit : X"},
        CellCase{8, "l", "Model Year : 1990"}, CellCase{8, "y", "Model Year : 2000"},
        // Letters that mean different things in different fields.
        CellCase{8, "x", "Model Year : 1999"}, CellCase{9, "x", "Manufacturer Plant : Hiratsuka"},
        CellCase{8, "R", "Model Year : 1994"}, CellCase{2, "R", "Engine Type : VG30DE"},
        CellCase{8, "s", "Model Year : 1995"}, CellCase{6, "s", "Restraint System : Standard"},
        // Year letters no table lists, the unknown plant.
        CellCase{8, "o", std::nullopt}, CellCase{8, "q", std::nullopt},
        CellCase{8, "u", std::nullopt}, CellCase{8, "z", std::nullopt},
        CellCase{8, "k", std::nullopt}, CellCase{9, "a", std::nullopt},
        // Look-alikes outside ASCII.
        CellCase{8, "\xEF\xBC\xAC", std::nullopt}, // fullwidth L
        CellCase{9, "\xC3\x97", std::nullopt},     // multiplication sign
        // Empty cells.
        CellCase{1, "", std::nullopt}, CellCase{2, "", std::nullopt}, CellCase{3, "", std::nullopt},
        CellCase{4, "", std::nullopt}, CellCase{5, "", std::nullopt}, CellCase{6, "", std::nullopt},
        CellCase{7, "", std::nullopt}, CellCase{8, "", std::nullopt}, CellCase{9, "", std::nullopt},
        // Field numbers outside 1 to 10.
        CellCase{0, "JN1", std::nullopt}, CellCase{11, "x", std::nullopt},
        CellCase{-1, "x", std::nullopt}, CellCase{INT_MIN, "", std::nullopt},
        CellCase{INT_MAX, "000001", std::nullopt}));

// One field-10 case: a name for the suffix, the cell, the VIN it must agree with, and the expected
// result.
struct SerialCase {
    const char* name;
    std::string cell;
    std::string vin;
    Result result;
};

void PrintTo(const SerialCase& c, std::ostream* os) {
    *os << c.name;
}

class SerialRule : public testing::TestWithParam<SerialCase> {};

TEST_P(SerialRule, MatchesVinPositions12To17) {
    // Field 10 has no code table. The cell decodes only when it equals the piece cut_vin would cut
    // from VIN positions 12 to 17.
    EXPECT_EQ(decode_vin_cell(10, GetParam().cell, GetParam().vin), GetParam().result);
}

// The cell must equal that piece in full, with no prefix and no extension. ASCII letters match in
// either case and the line echoes the cell as typed, but bytes outside ASCII must match exactly. A
// VIN of 11 or fewer characters yields an empty piece, so only an empty cell matches it; a
// 12-character VIN leaves a one-character piece.
INSTANTIATE_TEST_SUITE_P(
    Vin, SerialRule,
    testing::Values(SerialCase{"same", "000001", example_vin, "Vehicle Serial Number : 000001"},
                    SerialCase{"different", "000002", example_vin, std::nullopt},
                    SerialCase{"cell_shorter", "00000", example_vin, std::nullopt},
                    SerialCase{"cell_longer", "0000012", example_vin, std::nullopt},
                    SerialCase{"empty_cell_full_vin", "", example_vin, std::nullopt},
                    SerialCase{"vin_longer_than_17", "000001", example_vin + "999",
                               "Vehicle Serial Number : 000001"},
                    SerialCase{"cell_echoed_in_its_own_case", "abc12d", "JN1RZ24S0LXABC12D",
                               "Vehicle Serial Number : abc12d"},
                    SerialCase{"upper_cell_lower_vin", "ABC12D", "jn1rz24s0lxabc12d",
                               "Vehicle Serial Number : ABC12D"},
                    SerialCase{"any_characters", "  -!?*", "JN1RZ24S0LX  -!?*",
                               "Vehicle Serial Number :   -!?*"},
                    SerialCase{"multi_byte_characters",
                               "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"
                               "123",
                               "JN1RZ24S0LX\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"
                               "12345",
                               "Vehicle Serial Number : \xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"
                               "123"},
                    SerialCase{"non_ascii_case_is_exact", "00000\xC3\x89",
                               "JN1RZ24S0LX00000\xC3\xA9", std::nullopt},
                    SerialCase{"leading_blank_in_vin", "000001", " " + example_vin, std::nullopt},
                    SerialCase{"vin_of_11_empty_cell", "", "JN1RZ24S0LX",
                               "Vehicle Serial Number : "},
                    SerialCase{"vin_of_11_nonempty_cell", "0", "JN1RZ24S0LX", std::nullopt},
                    SerialCase{"empty_vin_empty_cell", "", "", "Vehicle Serial Number : "},
                    SerialCase{"vin_of_12", "0", "JN1RZ24S0LX0", "Vehicle Serial Number : 0"}),
    [](const testing::TestParamInfo<SerialCase>& info) { return info.param.name; });

// vin_fields lists fields 1 to 10 in order, each with a 1-based start and a length. Each field
// must start where the previous one ended, so together they cover positions 1 to 17 without gap or
// overlap, and the running end reaches 18.
TEST(VinFields, CoverPositions1To17OnceInOrder) {
    std::size_t next = 1;
    for (std::size_t k = 0; k < platewise::vin_fields.size(); ++k) {
        const platewise::VinField& f = platewise::vin_fields[k];
        const int number = static_cast<int>(k) + 1;
        EXPECT_EQ(f.number, number);
        EXPECT_EQ(f.start, next) << f.name;
        next = f.start + f.length;
    }
    EXPECT_EQ(next, 18u);
    // serial_prefix must equal field 10's name followed by " : ", the opening of every serial
    // line.
    EXPECT_EQ(std::string(platewise::vin_fields[9].name) + " : ", platewise::serial_prefix);
}

// For fields 1 to 9 the code table must be non-empty, and each code must be as long as its field.
// Each text must open with the field's name and " : ". No two codes of one table may be equal by
// same_text, with each pair compared once (j > i).
TEST(VinCodeTables, CodesDistinctAndTextsNameTheirField) {
    for (int field = 1; field <= 9; ++field) {
        const auto table = platewise::vin_code_table(field);
        const std::string name(platewise::vin_fields[static_cast<std::size_t>(field - 1)].name);
        // ASSERT ends the whole test at the first empty table, because the loops below would
        // otherwise pass with nothing to check.
        ASSERT_FALSE(table.empty()) << field;
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table[i].code.size(), platewise::vin_fields[field - 1].length);
            // substr clamps at the text's end, so a text shorter than the prefix compares unequal
            // instead of throwing.
            EXPECT_EQ(table[i].text.substr(0, name.size() + 3), name + " : ") << table[i].text;
            for (std::size_t j = i + 1; j < table.size(); ++j) {
                EXPECT_FALSE(platewise::same_text(table[i].code, table[j].code))
                    << field << ": " << table[i].code;
            }
        }
    }
    // Field 10 and numbers outside 1 to 10 have no table.
    EXPECT_TRUE(platewise::vin_code_table(10).empty());
    EXPECT_TRUE(platewise::vin_code_table(0).empty());
    EXPECT_TRUE(platewise::vin_code_table(11).empty());
}

} // namespace
