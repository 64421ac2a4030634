#include "cli/check_digit.hpp"

#include "decoding/text.hpp"

#include <array>
#include <cstdint>

namespace platewise::cli {

namespace {

constexpr std::size_t vin_length = 17;
constexpr std::size_t check_digit_position = 9;

constexpr std::array<int, vin_length> weights{8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2};

struct Transliteration {
    char letter;
    int value;
};

// The letters' values; I, O and Q are left out, as no VIN may hold them.
constexpr std::array<Transliteration, 23> letter_values{{
    {'A', 1}, {'B', 2}, {'C', 3}, {'D', 4}, {'E', 5}, {'F', 6}, {'G', 7}, {'H', 8},
    {'J', 1}, {'K', 2}, {'L', 3}, {'M', 4}, {'N', 5}, {'P', 7}, {'R', 9}, {'S', 2},
    {'T', 3}, {'U', 4}, {'V', 5}, {'W', 6}, {'X', 7}, {'Y', 8}, {'Z', 9},
}};

constexpr int no_value = -1;

// Every byte's value, from the table: digits their own, letters of either case theirs.
constexpr std::array<std::int8_t, 256> byte_values = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(no_value);
    for (char digit = '0'; digit <= '9'; ++digit) {
        values[static_cast<unsigned char>(digit)] = static_cast<std::int8_t>(digit - '0');
    }
    for (const Transliteration& row : letter_values) {
        values[static_cast<unsigned char>(row.letter)] = static_cast<std::int8_t>(row.value);
        values[static_cast<unsigned char>(row.letter - 'A' + 'a')] =
            static_cast<std::int8_t>(row.value);
    }
    return values;
}();

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

CheckDigitVerdict check_digit_verdict(std::string_view vin) {
    CheckDigitVerdict verdict;
    std::size_t characters = 0;
    if (leading_bytes_are_ascii(vin, vin_length + 1)) {
        characters = vin.size();
    } else {
        for (std::size_t at = 0; at < vin.size() && characters <= vin_length; ++characters) {
            at += character_size(vin, at);
        }
    }
    if (characters != vin_length) {
        return verdict; // not 17 characters
    }
    // 17 characters take at least 17 bytes. Every character with a value is one byte, so
    // while the bytes have values, byte i is character i + 1; the first byte without one
    // begins the first character without one.
    int sum = 0;
    for (std::size_t i = 0; i < vin_length; ++i) {
        const int value = byte_values[static_cast<unsigned char>(vin[i])];
        if (value == no_value) {
            verdict.obstacle = CheckDigitVerdict::Obstacle::character_without_value;
            verdict.position = i + 1;
            return verdict;
        }
        sum += value * weights[i];
    }
    const int digit = sum % 11;
    verdict.obstacle = CheckDigitVerdict::Obstacle::none;
    verdict.computed = digit == 10 ? 'X' : static_cast<char>('0' + digit);
    verdict.typed = vin[check_digit_position - 1];
    verdict.outcome = upper(verdict.typed) == verdict.computed
                          ? CheckDigitVerdict::Outcome::matches
                          : CheckDigitVerdict::Outcome::does_not_match;
    return verdict;
}

std::string_view outcome_words(CheckDigitVerdict::Outcome outcome) {
    switch (outcome) {
    case CheckDigitVerdict::Outcome::matches:
        return "matches";
    case CheckDigitVerdict::Outcome::does_not_match:
        return "does not match";
    case CheckDigitVerdict::Outcome::cannot_be_computed:
        return "cannot be computed";
    }
    return {};
}

} // namespace platewise::cli
