#include "cli/check_digit.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using platewise::cli::check_digit_verdict;
using platewise::cli::CheckDigitVerdict;
using Outcome = CheckDigitVerdict::Outcome;
using Obstacle = CheckDigitVerdict::Obstacle;

struct VerdictCase {
    std::string vin;
    Outcome outcome;
    char computed;        // when computed
    Obstacle obstacle;    // when not
    std::size_t position; // of the character without a value
};

std::ostream& operator<<(std::ostream& out, const VerdictCase& c) {
    return out << '"' << c.vin << '"';
}

class CheckDigit : public testing::TestWithParam<VerdictCase> {};

TEST_P(CheckDigit, Verdict) {
    const VerdictCase& c = GetParam();
    const CheckDigitVerdict verdict = check_digit_verdict(c.vin);
    EXPECT_EQ(verdict.outcome, c.outcome);
    if (c.outcome == Outcome::cannot_be_computed) {
        EXPECT_EQ(verdict.obstacle, c.obstacle);
        EXPECT_EQ(verdict.position, c.position);
    } else {
        EXPECT_EQ(verdict.computed, c.computed);
        EXPECT_EQ(verdict.typed, c.vin[8]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Vin, CheckDigit,
    testing::Values(
        // Published examples of valid VINs, one with the check digit X.
        VerdictCase{"1M8GDM9AXKP042788", Outcome::matches, 'X', Obstacle::none, 0},
        VerdictCase{"1HGCM82633A004352", Outcome::matches, '3', Obstacle::none, 0},
        VerdictCase{"11111111111111111", Outcome::matches, '1', Obstacle::none, 0},
        // Letters count in either case, the typed x too.
        VerdictCase{"1m8gdm9axkp042788", Outcome::matches, 'X', Obstacle::none, 0},
        // One changed digit, in the check digit or elsewhere.
        VerdictCase{"1M8GDM9A5KP042788", Outcome::does_not_match, 'X', Obstacle::none, 0},
        VerdictCase{"1HGCM82633A004353", Outcome::does_not_match, '5', Obstacle::none, 0},
        // The window's example VIN, and the same with its computed digit.
        VerdictCase{"JN1RZ24S0LX000001", Outcome::does_not_match, '7', Obstacle::none, 0},
        VerdictCase{"JN1RZ24S7LX000001", Outcome::matches, '7', Obstacle::none, 0},
        // A letter with a value where the check digit stands never matches.
        VerdictCase{"1M8GDM9AAKP042788", Outcome::does_not_match, 'X', Obstacle::none, 0},
        // Not 17 characters.
        VerdictCase{"", Outcome::cannot_be_computed, 0, Obstacle::not_17_characters, 0},
        VerdictCase{"1M8GDM9AXKP04278", Outcome::cannot_be_computed, 0, Obstacle::not_17_characters,
                    0},
        VerdictCase{"1M8GDM9AXKP0427888", Outcome::cannot_be_computed, 0,
                    Obstacle::not_17_characters, 0},
        VerdictCase{"1M8GDM9AXKP04278\xC3\xA9!", Outcome::cannot_be_computed, 0,
                    Obstacle::not_17_characters, 0},
        // 17 characters, one without a value: I, O, Q, a blank, a non-ASCII letter, a byte
        // that is not UTF-8.
        VerdictCase{"1M8GDM9AXKP04278I", Outcome::cannot_be_computed, 0,
                    Obstacle::character_without_value, 17},
        VerdictCase{"1O8GDM9AXKP042788", Outcome::cannot_be_computed, 0,
                    Obstacle::character_without_value, 2},
        VerdictCase{"1M8GDM9AXKQ042788", Outcome::cannot_be_computed, 0,
                    Obstacle::character_without_value, 11},
        VerdictCase{" M8GDM9AXKP042788", Outcome::cannot_be_computed, 0,
                    Obstacle::character_without_value, 1},
        VerdictCase{"1M8GDM9AXKP04278\xC3\xA9", Outcome::cannot_be_computed, 0,
                    Obstacle::character_without_value, 17},
        VerdictCase{"1M8GDM9A\xFFKP042788", Outcome::cannot_be_computed, 0,
                    Obstacle::character_without_value, 9}));

} // namespace
