/*
 * Decodes a VIN by its fields. The text is cut into ten pieces by the positions in vin_fields.
 * Each of the first nine pieces is looked up in its code table, and the serial line is built from
 * the tenth. A one-byte cell is looked up through indexes built at compile time from the tables
 * with same_text; any longer cell walks its table. decode_vin handles a whole VIN, while
 * find_vin_line and decode_vin_cell decode one typed cell, checking a serial cell against the
 * VIN's own serial positions.
 */
#include "decoding/vin.hpp"

#include "decoding/text.hpp"

#include <algorithm>
#include <cstdint>

namespace platewise {

namespace {

constexpr int serial_field = 10;

// Fields count from 1, so field 1 is vin_fields[0].
const VinField& field_row(int field) {
    return vin_fields[static_cast<std::size_t>(field - 1)];
}

// The code tables of fields 1 to 9, in field order.
constexpr std::array<std::span<const VinCode>, 9> code_tables{
    manufacturer_codes, engine_type_codes, vehicle_line_codes,
    model_change_codes, body_type_codes,   restraint_system_codes,
    check_digit_codes,  model_year_codes,  manufacturer_plant_codes,
};

// For each table, the row (counted from 1; 0 for none) whose code a cell of that one byte
// matches, worked out from the table with same_text when the program is compiled. It makes
// the lookup of a one-character cell one read; every other cell walks the table.
using OneByteIndex = std::array<std::uint8_t, 256>;

// Tries each of the 256 byte values against the rows in order, and the first match wins. same_text
// folds case, so both 'a' and 'A' map to a row coded "A". A row is stored as row + 1, so that 0
// can mean no match.
constexpr OneByteIndex index_one_byte_codes(std::span<const VinCode> table) {
    OneByteIndex index{};
    for (std::size_t byte = 0; byte < index.size(); ++byte) {
        const char cell = static_cast<char>(byte);
        for (std::size_t row = 0; row < table.size(); ++row) {
            if (same_text(table[row].code, std::string_view(&cell, 1))) {
                index[byte] = static_cast<std::uint8_t>(row + 1);
                break;
            }
        }
    }
    return index;
}

// The lambda is invoked at once, inside a constexpr initializer, so all nine indexes exist before
// the program runs.
constexpr std::array<OneByteIndex, 9> one_byte_indexes = [] {
    std::array<OneByteIndex, 9> indexes{};
    for (std::size_t k = 0; k < code_tables.size(); ++k) {
        indexes[k] = index_one_byte_codes(code_tables[k]);
    }
    return indexes;
}();

inline std::optional<VinLine> look_up(std::size_t table_index, std::string_view cell_text) {
    const std::span<const VinCode> table = code_tables[table_index];
    // Say the code at table[2] is "X": the index holds 3 for both 'x' and 'X', and the lookup
    // returns table[2].text.
    if (cell_text.size() == 1) {
        const std::uint8_t row =
            one_byte_indexes[table_index][static_cast<unsigned char>(cell_text[0])];
        if (row == 0) {
            return std::nullopt;
        }
        // A coded field's line has only a fixed text; nothing from the input is echoed.
        return VinLine{table[row - 1u].text, {}};
    }
    // Non-ASCII characters and codes longer than one byte are compared row by row, in table order.
    for (const VinCode& row : table) {
        if (same_text(row.code, cell_text)) {
            return VinLine{row.text, {}};
        }
    }
    return std::nullopt;
}

std::optional<VinLine> find_serial_line(std::string_view cell_text, std::string_view vin_text) {
    const VinField& serial = field_row(serial_field);
    // The serial cell holds only when it equals positions 12 to 17 of the VIN, ignoring case. Its
    // line is serial_prefix followed by the cell as typed.
    if (!same_text(slice_view(vin_text, serial.start, serial.length), cell_text)) {
        return std::nullopt;
    }
    return VinLine{serial_prefix, cell_text};
}

} // namespace

std::span<const VinCode> vin_code_table(int field) {
    // The serial field and any number outside 1 to 9 give an empty table.
    if (field < 1 || static_cast<std::size_t>(field) > code_tables.size()) {
        return {};
    }
    return code_tables[static_cast<std::size_t>(field - 1)];
}

namespace {

// Cuts the ten pieces into `pieces`, where the caller keeps them.
void cut_into(std::string_view vin_text, std::array<std::string_view, 10>& pieces) {
    // When every byte among the first vin_positions is ASCII, positions are bytes. A text that is
    // long enough is then cut directly, with no bounds to check.
    if (leading_bytes_are_ascii(vin_text, vin_positions)) {
        // Positions are bytes.
        if (vin_text.size() >= vin_positions) {
            for (std::size_t k = 0; k < vin_fields.size(); ++k) {
                pieces[k] = std::string_view(vin_text.data() + vin_fields[k].start - 1,
                                             vin_fields[k].length);
            }
            return;
        }
        // In a shorter text both ends are clamped. For a 14-byte VIN the serial piece runs from
        // byte 11 to min(17, 14), so it keeps three characters, and pieces that start past the end
        // come out empty.
        const std::size_t available = vin_text.size();
        for (std::size_t k = 0; k < vin_fields.size(); ++k) {
            const std::size_t first = std::min(vin_fields[k].start - 1, available);
            const std::size_t end = std::min(first + vin_fields[k].length, available);
            pieces[k] = std::string_view(vin_text.data() + first, end - first);
        }
        return;
    }
    // One walk over the first 17 characters finds every piece.
    const auto starts = character_starts<vin_positions>(vin_text);
    for (std::size_t k = 0; k < vin_fields.size(); ++k) {
        const std::size_t first = starts[vin_fields[k].start - 1];
        const std::size_t end = starts[vin_fields[k].start - 1 + vin_fields[k].length];
        pieces[k] = std::string_view(vin_text.data() + first, end - first);
    }
}

} // namespace

// The pieces are views into vin_text and live only as long as its storage; cut_vin copies them
// into strings of their own.
std::array<std::string_view, 10> cut_vin_views(std::string_view vin_text) {
    std::array<std::string_view, 10> pieces;
    cut_into(vin_text, pieces);
    return pieces;
}

std::array<std::string, 10> cut_vin(std::string_view vin_text) {
    const std::array<std::string_view, 10> views = cut_vin_views(vin_text);
    std::array<std::string, 10> pieces;
    for (std::size_t k = 0; k < views.size(); ++k) {
        pieces[k] = std::string(views[k]);
    }
    return pieces;
}

std::string to_string(const VinLine& line) {
    std::string text;
    // Reserving once lets both appends run without a second allocation.
    text.reserve(line.fixed.size() + line.echoed.size());
    text.append(line.fixed);
    text.append(line.echoed);
    return text;
}

std::optional<VinLine> find_vin_line(int field, std::string_view cell_text,
                                     std::string_view vin_text) {
    // The serial field has no code table and needs the VIN's own text, so it is handled before the
    // range check. Every other field ignores vin_text.
    if (field == serial_field) {
        return find_serial_line(cell_text, vin_text);
    }
    if (field < 1 || static_cast<std::size_t>(field) > code_tables.size()) {
        return std::nullopt;
    }
    return look_up(static_cast<std::size_t>(field - 1), cell_text);
}

DecodedVin decode_vin(std::string_view vin_text) {
    DecodedVin decoded;
    // The first nine pieces line up with code_tables, so piece k is looked up in table k.
    cut_into(vin_text, decoded.pieces);
    for (std::size_t k = 0; k < code_tables.size(); ++k) {
        decoded.lines[k] = look_up(k, decoded.pieces[k]);
    }
    // The serial piece is positions 12 to 17 of the VIN itself, so the serial rule always
    // holds for it.
    decoded.lines.back() = VinLine{serial_prefix, decoded.pieces.back()};
    return decoded;
}

// Gives the whole line as one string, or nothing when the cell matches no code.
std::optional<std::string> decode_vin_cell(int field, std::string_view cell_text,
                                           std::string_view vin_text) {
    const std::optional<VinLine> line = find_vin_line(field, cell_text, vin_text);
    if (!line) {
        return std::nullopt;
    }
    return to_string(*line);
}

} // namespace platewise
