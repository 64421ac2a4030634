// Fuzzes the VIN rules with arbitrary bytes. Besides "no crash, no undefined behaviour",
// every input must keep these promises:
//   - the ten pieces, joined in order, are exactly the first 17 characters of the input (all
//     of it when it is shorter), and piece k holds the characters of field k's positions;
//   - a piece of well-formed UTF-8 input is well-formed UTF-8;
//   - a result of fields 1 to 9 is the text of the table row whose code equals the piece
//     (ASCII case ignored), and there is none when no code does;
//   - a result of field 10 is the serial prefix followed by the cell text;
//   - nothing after position 17 and no ASCII letter case changes a piece's place or a result;
//   - the same input gives the same pieces and results;
//   - decoding the whole VIN at once gives the same pieces and results.

#include "checks.hpp"
#include "decoding/text.hpp"
#include "decoding/vin.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace platewise;
using namespace platewise::fuzz;

constexpr std::size_t last_position = 17;

// Byte length of the first `count` characters of `text`, as the library counts characters,
// and how many characters that is (fewer when the text ends early).
struct Head {
    std::size_t bytes = 0;
    std::size_t characters = 0;
};

Head head_of(std::string_view text, std::size_t count) {
    Head head;
    while (head.characters < count && head.bytes < text.size()) {
        head.bytes += character_size(text, head.bytes);
        ++head.characters;
    }
    return head;
}

std::string joined(const std::array<std::string, 10>& pieces) {
    std::string all;
    for (const std::string& piece : pieces) {
        all += piece;
    }
    return all;
}

// How many characters field k's piece must hold when the text has `available` characters.
std::size_t expected_characters(const VinField& field, std::size_t available) {
    if (available < field.start) {
        return 0;
    }
    const std::size_t left = available - (field.start - 1);
    return left < field.length ? left : field.length;
}

void check_pieces(std::string_view vin, const std::array<std::string, 10>& pieces) {
    const std::string all = joined(pieces);
    const Head head = head_of(vin, last_position);
    require(vin.substr(0, all.size()) == all, "the pieces are a prefix of the input, in order");
    require(all.size() == head.bytes, "the pieces cover exactly the first 17 characters");

    const bool valid = valid_utf8(vin);
    std::size_t at = 0;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::string& piece = pieces[k];
        const std::size_t wanted = expected_characters(vin_fields[k], head.characters);
        // Count the piece's characters where it stands in the input, so that a character cut
        // in half would show up as a piece that ends inside a character.
        const std::size_t end = at + piece.size();
        std::size_t counted = 0;
        while (at < end) {
            at += character_size(vin, at);
            ++counted;
        }
        require(at == end, "a piece ends on a character boundary");
        require(counted == wanted, "a piece holds its field's number of characters");
        if (valid) {
            require(valid_utf8(piece), "a piece of well-formed UTF-8 is well-formed UTF-8");
            require(code_points(piece) == wanted, "a piece holds its field's code points");
        }
    }
}

void check_table_result(int field, std::string_view cell, std::string_view vin) {
    const std::optional<std::string> result = decode_vin_cell(field, cell, vin);
    std::optional<std::string_view> expected;
    for (const VinCode& row : vin_code_table(field)) {
        if (equal_ignoring_ascii_case(row.code, cell)) {
            require(!expected, "the codes of one table are all different");
            expected = row.text;
        }
    }
    require(result.has_value() == expected.has_value(), "a result exactly when a code matches");
    if (result) {
        require(*result == *expected, "the result is the matching row's text");
    }
    require(decode_vin_cell(field, ascii_upper(cell), vin) == result,
            "the case of ASCII letters does not change a result");
}

void check_serial_result(std::string_view cell, std::string_view serial_piece,
                         std::string_view vin) {
    const std::optional<std::string> result = decode_vin_cell(10, cell, vin);
    require(result.has_value() == equal_ignoring_ascii_case(cell, serial_piece),
            "a serial result exactly when the cell equals positions 12 to 17");
    if (result) {
        require(*result == std::string(serial_prefix) + std::string(cell),
                "the serial result is the prefix followed by the cell as it stands");
    }
}

// Two slices that meet give the slice that spans them both.
void check_slices(std::string_view text, std::size_t first, std::size_t second) {
    require(slice_text(text, 1, first) + slice_text(text, first + 1, second) ==
                slice_text(text, 1, first + second),
            "adjacent slices join into one");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view vin(reinterpret_cast<const char*>(data), size);

    const std::array<std::string, 10> pieces = cut_vin(vin);
    check_pieces(vin, pieces);
    require(cut_vin(vin) == pieces, "the same input gives the same pieces");

    const std::string head = joined(pieces);
    require(cut_vin(head) == pieces, "nothing after position 17 changes a piece");
    const std::array<std::string, 10> upper_pieces = cut_vin(ascii_upper(vin));
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        require(upper_pieces[k] == ascii_upper(pieces[k]), "letter case does not move a piece");
    }

    for (int field = 1; field <= 9; ++field) {
        const std::string& piece = pieces[static_cast<std::size_t>(field - 1)];
        check_table_result(field, piece, vin);
        require(decode_vin_cell(field, piece, vin) == decode_vin_cell(field, piece, vin),
                "the same input gives the same result");
    }
    check_serial_result(pieces[9], pieces[9], vin);
    check_serial_result(pieces[0], pieces[9], vin);
    check_serial_result(vin, pieces[9], vin);
    require(decode_vin_cell(10, pieces[9], head) == decode_vin_cell(10, pieces[9], vin),
            "nothing after position 17 changes the serial result");

    const DecodedVin whole = decode_vin(vin);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        require(whole.pieces[k] == pieces[k], "the whole VIN gives the same pieces");
        const std::optional<std::string> line =
            whole.lines[k] ? std::optional(to_string(*whole.lines[k])) : std::nullopt;
        require(line == decode_vin_cell(static_cast<int>(k + 1), pieces[k], vin),
                "the whole VIN gives the same lines");
    }

    for (const int outside : {-1, 0, 11}) {
        require(!decode_vin_cell(outside, pieces[0], vin), "no result for an unknown field");
    }

    if (size > 0) {
        check_slices(vin, data[0] % 24, size % 24);
    }
    return 0;
}
