#pragma once

// One code decoded as the main window decodes it: the rows of its frame, each with its code
// cell and its description line, and for a VIN the check digit verdict. Everything is a
// view into the code or into the rules' fixed texts: decoding allocates nothing.

#include "cli/check_digit.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platewise::cli {

enum class CodeKind {
    vin,
    model_number,
};

// Which rules decode the codes: one kind for all, or by length.
enum class KindChoice {
    by_length, // 12 or more characters: a VIN; fewer: a model number
    vin,
    model_number,
};

inline constexpr std::size_t shortest_vin = 12;

// One row of the frame. Its description line is `line` followed by `echoed` when the row
// was decoded, and the bare caption -- `field` followed by " :" -- when it was not.
struct DecodedRow {
    std::string_view field;
    std::string_view cell;
    std::string_view line;
    std::string_view echoed;
    bool decoded = false;

    // The decoded value: the line after its field's " : " (and the echoed text); only for a
    // decoded row.
    std::string_view value_head() const;
};

inline constexpr std::string_view caption_colon = " :";

struct DecodedCode {
    std::uint64_t number = 0; // its line of the input, or its place among the arguments
    std::string_view kept;    // the code, or its first kept bytes when it is longer
    std::uint64_t bytes = 0;  // the code's whole length
    CodeKind kind = CodeKind::vin;
    std::size_t row_count = 0;
    std::array<DecodedRow, 10> rows{};
    CheckDigitVerdict check_digit{}; // VINs only

    bool whole() const { return kept.size() == bytes; }
};

// Decodes a code of `bytes` bytes whose first bytes are `kept` (all of it when
// kept.size() == bytes; otherwise at least the 68 bytes that 17 characters can take).
DecodedCode decode_code(std::uint64_t number, std::string_view kept, std::uint64_t bytes,
                        KindChoice choice);

// The kind a code of `bytes` bytes beginning with `kept` is decoded as.
CodeKind kind_of(std::string_view kept, std::uint64_t bytes, KindChoice choice);

// The frame's field names for a kind, top to bottom.
std::size_t row_count(CodeKind kind);
std::string_view field_name(CodeKind kind, std::size_t row);

} // namespace platewise::cli
