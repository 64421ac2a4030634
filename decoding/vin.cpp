#include "decoding/vin.hpp"

#include "decoding/text.hpp"

namespace platewise {

namespace {

constexpr int serial_field = 10;

const VinField& field_row(int field) {
    return vin_fields[static_cast<std::size_t>(field - 1)];
}

std::optional<std::string> decode_serial(std::string_view cell_text, std::string_view vin_text) {
    const VinField& serial = field_row(serial_field);
    if (!same_text(slice_text(vin_text, serial.start, serial.length), cell_text)) {
        return std::nullopt;
    }
    std::string line(serial_prefix);
    line.append(cell_text);
    return line;
}

} // namespace

std::span<const VinCode> vin_code_table(int field) {
    switch (field) {
    case 1:
        return manufacturer_codes;
    case 2:
        return engine_type_codes;
    case 3:
        return vehicle_line_codes;
    case 4:
        return model_change_codes;
    case 5:
        return body_type_codes;
    case 6:
        return restraint_system_codes;
    case 7:
        return check_digit_codes;
    case 8:
        return model_year_codes;
    case 9:
        return manufacturer_plant_codes;
    default:
        return {};
    }
}

std::array<std::string, 10> cut_vin(std::string_view vin_text) {
    std::array<std::string, 10> pieces;
    for (std::size_t k = 0; k < vin_fields.size(); ++k) {
        pieces[k] = slice_text(vin_text, vin_fields[k].start, vin_fields[k].length);
    }
    return pieces;
}

std::optional<std::string> decode_vin_cell(int field, std::string_view cell_text,
                                           std::string_view vin_text) {
    if (field == serial_field) {
        return decode_serial(cell_text, vin_text);
    }
    for (const VinCode& row : vin_code_table(field)) {
        if (same_text(row.code, cell_text)) {
            return std::string(row.text);
        }
    }
    return std::nullopt;
}

} // namespace platewise
