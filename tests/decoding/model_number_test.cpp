/*
 * Checks decode_model_number against a table of expected findings, one parameterized case per
 * text. Each ModelCase holds a name, an input and the expected finding for all eight rows;
 * EightRows decodes once and compares each row separately, streaming the row name so a failure
 * says which one. The shared Finding constants are the cell and line pairs the rows can take, and
 * the two PrintTo overloads make gtest print them readably.
 */
#include "decoding/model_number.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace platewise {

// Declared in platewise so gtest finds it by argument-dependent lookup; a failed comparison then
// prints {"K", "Roof : T-Bar Roof"} rather than raw bytes.
void PrintTo(const ModelFinding& f, std::ostream* os) {
    *os << "{\"" << f.cell << "\", \"" << f.line << "\"}";
}

} // namespace platewise

namespace {

using platewise::decode_model_number;
using platewise::ModelFinding;
using platewise::ModelFindings;
using Finding = std::optional<ModelFinding>;

// Expected findings. `none` is an absent finding, distinct from a finding with an empty cell.
const Finding none = std::nullopt;
// Roof reads position 1 alone: K or k gives roof_k, anything else gives roof_std with an empty
// cell, including the Kelvin sign, which is one non-ASCII position.
const Finding roof_k = ModelFinding{"K", "Roof : T-Bar Roof"};
const Finding roof_std = ModelFinding{"", "Roof : Standard"};
// Needs an R at position 1 or 2, so "KLLGZ32JASU" gets no engine finding.
const Finding engine_r = ModelFinding{"R", "Engine : VG30DE"};
// Drive reads positions 1 to 3: exactly one L, not at 1, gives drive_l; otherwise R at 3, or R at
// both 1 and 2, gives drive_r; otherwise nothing. So "RLRGZ32JASU" is drive_l and "LLRGZ32JASU" is
// drive_r.
const Finding drive_l = ModelFinding{"L", "Drive : Left Hand Drive"};
const Finding drive_r = ModelFinding{"R", "Drive : Right Hand Drive"};
const Finding seats_g = ModelFinding{"G", "Seats : 2+2"};
const Finding seats_2 = ModelFinding{"", "Seats : 2 Seater"};
const Finding trim_j = ModelFinding{"J", "Trim : Cloth"};
// With no J in positions 6 to 8 the trim is Leather with cell "X", the one absent finding whose
// cell is not empty, which is why the empty text gives trim_x.
const Finding trim_x = ModelFinding{"X", "Trim : Leather"};
const Finding auto_a = ModelFinding{"A", "Transmission Type : Automatic"};
const Finding manual = ModelFinding{"", "Transmission Type : Manual"};
const Finding turbo_s = ModelFinding{"S", "Engine Type : Twin Turbo"};
const Finding non_turbo = ModelFinding{"", "Engine Type : Non-Turbo"};
// U, V and N are tried in that order; each that appears exactly once in positions 8 to 11, or
// stands at 7, overwrites the one before. In "KRLGZ32JANU" U at 11 and N at 10 both qualify and
// canada_n wins; in "KRLGZ3XUU" U appears twice and nothing qualifies.
const Finding usa_u = ModelFinding{"U", "Country : Non-California, USA"};
const Finding california_v = ModelFinding{"V", "Country : California, USA"};
const Finding canada_n = ModelFinding{"N", "Country : Canada"};

// Aggregate-initialized in field order, so the table's columns must follow this order.
struct ModelCase {
    const char* name;
    std::string text;
    // Rows top to bottom, as in ModelFindings.
    Finding roof, engine, drive, seats, trim, transmission, engine_type, country;
};

void PrintTo(const ModelCase& c, std::ostream* os) {
    *os << c.name;
}

class DecodeModelNumber : public testing::TestWithParam<ModelCase> {};

TEST_P(DecodeModelNumber, EightRows) {
    const ModelCase& c = GetParam();
    const ModelFindings f = decode_model_number(c.text);
    EXPECT_EQ(f.roof, c.roof) << "roof";
    EXPECT_EQ(f.engine, c.engine) << "engine";
    EXPECT_EQ(f.drive, c.drive) << "drive";
    EXPECT_EQ(f.seats, c.seats) << "seats";
    EXPECT_EQ(f.trim, c.trim) << "trim";
    EXPECT_EQ(f.transmission, c.transmission) << "transmission";
    EXPECT_EQ(f.engine_type, c.engine_type) << "engine type";
    EXPECT_EQ(f.country, c.country) << "country";
}

// Every row finds its letter here: K 1, R 2, L 3, G 4, J 8, A 9, S 10, U 11. Only 11 positions are
// read, so a tail of n cannot make it Canada, while a leading blank pushes U to 12 and R to 3,
// giving no country and drive_r.
const std::string full = "KRLGZ32JASU";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Model, DecodeModelNumber, testing::Values(
    //        name                        text                roof      engine    drive    seats    trim    transmission engine_type country
    // The four worked examples: full, and with positions left blank.
    ModelCase{"full_example",             full,               roof_k,   engine_r, drive_l, seats_g, trim_j, auto_a, turbo_s,   usa_u},
    ModelCase{"roof_seats_trans_blank",   "RLZ32JSU",         roof_std, engine_r, drive_l, seats_2, trim_j, manual, turbo_s,   usa_u},
    ModelCase{"roof_blank_right_hand",    "RRGZ32JASU",       roof_std, engine_r, drive_r, seats_g, trim_j, auto_a, turbo_s,   usa_u},
    ModelCase{"seats_trans_type_blank",   "KRLZ32JV",         roof_k,   engine_r, drive_l, seats_2, trim_j, manual, non_turbo, california_v},
    // Empty, lower case, characters after position 11, a blank in front.
    ModelCase{"empty",                    "",                 roof_std, none,     none,    seats_2, trim_x, manual, non_turbo, none},
    ModelCase{"lower_case",               "krlgz32jasu",      roof_k,   engine_r, drive_l, seats_g, trim_j, auto_a, turbo_s,   usa_u},
    ModelCase{"after_position_11",        full + "NVSAJ",     roof_k,   engine_r, drive_l, seats_g, trim_j, auto_a, turbo_s,   usa_u},
    ModelCase{"megabyte_after_11",        full + std::string(1 << 20, 'n'),
                                                              roof_k,   engine_r, drive_l, seats_g, trim_j, auto_a, turbo_s,   usa_u},
    ModelCase{"blank_in_front",           " " + full,         roof_std, none,     drive_r, seats_2, trim_x, manual, non_turbo, none},
    // A letter twice in its window gives no finding.
    ModelCase{"s_at_9_and_10",            "KRLGZ32JSSU",      roof_k,   engine_r, drive_l, seats_g, trim_j, manual, none,      usa_u},
    ModelCase{"a_at_8_and_9",             "KRLGZ32AASU",      roof_k,   engine_r, drive_l, seats_g, trim_x, none,   turbo_s,   usa_u},
    ModelCase{"g_at_3_and_4",             "KRGGZ32JASU",      roof_k,   engine_r, none,    none,    trim_j, auto_a, turbo_s,   usa_u},
    ModelCase{"j_at_6_and_8",             "KRLGZJ2JASU",      roof_k,   engine_r, drive_l, seats_g, none,   auto_a, turbo_s,   usa_u},
    // Country: position 7 decides on its own, later letters win.
    ModelCase{"u_at_7_8_9",               "KRLGZ3UUU",        roof_k,   engine_r, drive_l, seats_g, trim_x, manual, non_turbo, usa_u},
    ModelCase{"u_at_8_9_only",            "KRLGZ3XUU",        roof_k,   engine_r, drive_l, seats_g, trim_x, manual, non_turbo, none},
    ModelCase{"n_at_10_beats_u_at_11",    "KRLGZ32JANU",      roof_k,   engine_r, drive_l, seats_g, trim_j, auto_a, non_turbo, canada_n},
    ModelCase{"v_at_9_beats_u_at_11",     "KRLGZ32JVSU",      roof_k,   engine_r, drive_l, seats_g, trim_j, manual, turbo_s,   california_v},
    ModelCase{"n_at_7_beats_u_at_11",     "KRLGZ3NJASU",      roof_k,   engine_r, drive_l, seats_g, trim_j, auto_a, turbo_s,   canada_n},
    ModelCase{"u_twice_v_at_7",           "KRLGZ3VUAUS",      roof_k,   engine_r, drive_l, seats_g, trim_x, auto_a, non_turbo, california_v},
    // Drive and engine share positions 1 to 3.
    ModelCase{"l_at_3_and_2",             "KLLGZ32JASU",      roof_k,   none,     none,    seats_g, trim_j, auto_a, turbo_s,   usa_u},
    ModelCase{"l_at_3_and_1",             "LRLGZ32JASU",      roof_std, engine_r, none,    seats_g, trim_j, auto_a, turbo_s,   usa_u},
    ModelCase{"l_at_2_and_1_r_at_3",      "LLRGZ32JASU",      roof_std, none,     drive_r, seats_g, trim_j, auto_a, turbo_s,   usa_u},
    ModelCase{"only_l_at_1",              "LRGZ32JASU",       roof_std, engine_r, none,    seats_g, trim_j, auto_a, turbo_s,   usa_u},
    ModelCase{"l_at_2_r_at_3",            "RLRGZ32JASU",      roof_std, engine_r, drive_l, seats_g, trim_j, auto_a, turbo_s,   usa_u},
    ModelCase{"r_at_2_only",              "KRGZ32JASU",       roof_k,   engine_r, none,    seats_g, trim_j, auto_a, turbo_s,   usa_u},
    // A non-ASCII character is one position; look-alike letters are not letters.
    ModelCase{"kelvin_sign_at_1",         "\xE2\x84\xAARLGZ32JASU",
                                                              roof_std, engine_r, drive_l, seats_g, trim_j, auto_a, turbo_s,   usa_u},
    ModelCase{"e_acute_at_1_long_s_at_10", "\xC3\xA9RLGZ32JA\xC5\xBFU",
                                                              roof_std, engine_r, drive_l, seats_g, trim_j, auto_a, non_turbo, usa_u},
    ModelCase{"malformed_byte_at_1",      "\xC3RLGZ32JASU",   roof_std, engine_r, drive_l, seats_g, trim_j, auto_a, turbo_s,   usa_u}
    ), [](const testing::TestParamInfo<ModelCase>& info) { return info.param.name; });
// clang-format on

} // namespace
