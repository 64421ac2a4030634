#pragma once

// The check digit of a North American VIN, computed from the other sixteen positions and
// compared with position 9. The verdict is advice for the user: it never changes a decoded
// row, which shows position 9 as typed.
//
// Each character has a value (digits their own, letters the table in check_digit.cpp; I, O
// and Q have none), each position a weight (8 7 6 5 4 3 2 10 0 9 8 7 6 5 4 3 2); the sum of
// value times weight, modulo 11, is the check digit, with 10 written X. Letters count in
// either case, as the decoding rules compare them.

#include <cstddef>
#include <string_view>

namespace platewise::cli {

struct CheckDigitVerdict {
    enum class Outcome {
        matches,
        does_not_match,
        cannot_be_computed,
    };
    // Why it cannot be computed.
    enum class Obstacle {
        none,
        not_17_characters,
        character_without_value,
    };

    Outcome outcome = Outcome::cannot_be_computed;
    Obstacle obstacle = Obstacle::not_17_characters;
    char typed = 0;           // position 9 as typed, when computed
    char computed = 0;        // '0' to '9' or 'X', when computed
    std::size_t position = 0; // the first position without a value, for that obstacle
};

// The verdict for `vin`, the whole code.
CheckDigitVerdict check_digit_verdict(std::string_view vin);

// The verdict's words: "matches", "does not match", "cannot be computed".
std::string_view outcome_words(CheckDigitVerdict::Outcome outcome);

} // namespace platewise::cli
