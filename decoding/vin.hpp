#pragma once

// The VIN rules: where each of the ten fields of a 17-character Nissan 300ZX (Z32) VIN sits,
// which codes each field knows, and the text that each known code gives.
//
// Nothing here trims, upper-cases or checks the typed text; all cutting goes through
// slice_text and all comparing through same_text. No position after 17 is ever read.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platewise {

// One VIN field: its number (1 to 10), its name, and its 1-based start and length in the
// VIN.
struct VinField {
    int number;
    std::string_view name;
    std::size_t start;
    std::size_t length;
};

inline constexpr std::array<VinField, 10> vin_fields{{
    {1, "Manufacturer", 1, 3},
    {2, "Engine Type", 4, 1},
    {3, "Vehicle Line", 5, 1},
    {4, "Model Change", 6, 1},
    {5, "Body Type", 7, 1},
    {6, "Restraint System", 8, 1},
    {7, "Check Digit", 9, 1},
    {8, "Model Year", 10, 1},
    {9, "Manufacturer Plant", 11, 1},
    {10, "Vehicle Serial Number", 12, 6},
}};

// One row of a code table: a code as stored (compared with same_text, so its case does not
// matter) and the complete text the description line shows for it.
struct VinCode {
    std::string_view code;
    std::string_view text;
};

inline constexpr std::array<VinCode, 1> manufacturer_codes{{
    {"jn1", "Manufacturer : Nissan Passenger Vehicle"},
}};

inline constexpr std::array<VinCode, 2> engine_type_codes{{
    {"r", "Engine Type : VG30DE"},
    {"c", "Engine Type : VG30DETT"},
}};

inline constexpr std::array<VinCode, 1> vehicle_line_codes{{
    {"z", "Vehicle Line : Nissan 300ZX"},
}};

inline constexpr std::array<VinCode, 1> model_change_codes{{
    {"2", "Model Change : Z32"},
}};

inline constexpr std::array<VinCode, 3> body_type_codes{{
    {"4", "Body Type : 2 Seater"},
    {"6", "Body Type : 2+2 Seater"},
    {"7", "Body Type : 2 Seater Convertible"},
}};

inline constexpr std::array<VinCode, 3> restraint_system_codes{{
    {"s", "Restraint System : Standard"},
    {"a", "Restraint System : Automatic"},
    {"h", "Restraint System : Air Bag"},
}};

// The check digit is shown as typed, never computed or verified.
inline constexpr std::array<VinCode, 11> check_digit_codes{{
    {"0", "Check Digit : 0"},
    {"1", "Check Digit : 1"},
    {"2", "Check Digit : 2"},
    {"3", "Check Digit : 3"},
    {"4", "Check Digit : 4"},
    {"5", "Check Digit : 5"},
    {"6", "Check Digit : 6"},
    {"7", "Check Digit : 7"},
    {"8", "Check Digit : 8"},
    {"9", "Check Digit : 9"},
    {"x", "Check Digit : X"},
}};

inline constexpr std::array<VinCode, 11> model_year_codes{{
    {"L", "Model Year : 1990"},
    {"m", "Model Year : 1991"},
    {"n", "Model Year : 1992"},
    {"p", "Model Year : 1993"},
    {"r", "Model Year : 1994"},
    {"s", "Model Year : 1995"},
    {"t", "Model Year : 1996"},
    {"v", "Model Year : 1997"},
    {"w", "Model Year : 1998"},
    {"x", "Model Year : 1999"},
    {"y", "Model Year : 2000"},
}};

inline constexpr std::array<VinCode, 1> manufacturer_plant_codes{{
    {"x", "Manufacturer Plant : Hiratsuka"},
}};

// The rules read positions 1 to vin_positions (17) of the typed text and nothing after them.
inline constexpr std::size_t vin_positions = vin_fields.back().start + vin_fields.back().length - 1;

// The code table of fields 1 to 9; empty for field 10 (the serial number has no codes) and
// for any number outside 1 to 10.
std::span<const VinCode> vin_code_table(int field);

// The serial line is "Vehicle Serial Number : " followed by the serial as typed. Unlike the
// field's name and colon that its line shows before decoding, it ends in a blank.
inline constexpr std::string_view serial_prefix = "Vehicle Serial Number : ";

// The ten pieces of the typed VIN, fields 1 to 10 in order: piece k is slice_text of the VIN
// at the start and length of vin_fields[k - 1]. A short VIN gives short or empty pieces.
std::array<std::string, 10> cut_vin(std::string_view vin_text);

// The description line for `cell_text`, the current text of field `field`'s code cell, or no
// result. Fields 1 to 9 look the whole cell text up in their code table. Field 10 gives the
// serial line when the cell text equals positions 12 to 17 of `vin_text` (the only use of
// `vin_text`). Any other field number gives no result.
std::optional<std::string> decode_vin_cell(int field, std::string_view cell_text,
                                           std::string_view vin_text);

// The same pieces and lines without copying or allocating, for callers that decode many
// VINs: views into the typed text and into the fixed tables.

// The ten pieces of cut_vin, as views into `vin_text`.
std::array<std::string_view, 10> cut_vin_views(std::string_view vin_text);

// A description line as two views: `fixed` (a table text, or the serial prefix) followed by
// `echoed` (the serial cell text as it stands; empty for fields 1 to 9).
struct VinLine {
    std::string_view fixed;
    std::string_view echoed;
};

std::string to_string(const VinLine& line);

// The line that decode_vin_cell gives, or no result, under the same rules.
std::optional<VinLine> find_vin_line(int field, std::string_view cell_text,
                                     std::string_view vin_text);

// A whole VIN at once: its ten pieces and, for each, the line that find_vin_line gives for
// that piece in its own field.
struct DecodedVin {
    std::array<std::string_view, 10> pieces;
    std::array<std::optional<VinLine>, 10> lines;
};
DecodedVin decode_vin(std::string_view vin_text);

} // namespace platewise
