/*
 * Decodes one code into the rows the main window would show. decode_code chooses the kind with
 * kind_of, then fills rows from either the VIN rules or the model number findings; every text kept
 * in a row points into the code or into the rules' fixed texts. row_count and field_name give the
 * writers the rows and names for each kind.
 */
#include "cli/decoded_code.hpp"

#include "decoding/model_number.hpp"
#include "decoding/text.hpp"
#include "decoding/vin.hpp"

namespace platewise::cli {

namespace {

constexpr std::string_view field_separator = " : ";

void decode_vin_rows(DecodedCode& code) {
    const DecodedVin vin = decode_vin(code.kept);
    code.row_count = vin_fields.size();
    for (std::size_t row = 0; row < vin_fields.size(); ++row) {
        DecodedRow& shown = code.rows[row];
        shown.field = vin_fields[row].name;
        shown.cell = vin.pieces[row];
        // The window decodes a cell when writing the piece changes it. Every cell is
        // emptied first, so an empty piece is never decoded: a VIN of 11 characters or
        // fewer keeps the serial row's bare caption.
        if (!shown.cell.empty() && vin.lines[row]) {
            shown.line = vin.lines[row]->fixed;
            shown.echoed = vin.lines[row]->echoed;
            shown.decoded = true;
        }
    }
    // A code longer than its kept bytes keeps the default verdict: cannot be computed, not 17
    // characters.
    code.check_digit = code.whole() ? check_digit_verdict(code.kept) : CheckDigitVerdict{};
}

void decode_model_rows(DecodedCode& code) {
    const ModelFindingViews findings = find_model_findings(code.kept);
    code.row_count = model_row_count;
    for (std::size_t row = 0; row < model_row_count; ++row) {
        DecodedRow& shown = code.rows[row];
        shown.field = model_row_names[row].name;
        // A row without a finding keeps an empty cell and stays undecoded, so it shows its bare
        // caption.
        if (findings[row]) {
            shown.cell = findings[row]->cell;
            shown.line = findings[row]->line;
            shown.decoded = true;
        }
    }
}

} // namespace

// For a line such as "Year : 1990" this returns "1990"; a line without the separator gives an
// empty view.
std::string_view DecodedRow::value_head() const {
    const std::size_t separator = line.find(field_separator);
    return separator == std::string_view::npos ? std::string_view{}
                                               : line.substr(separator + field_separator.size());
}

CodeKind kind_of(std::string_view kept, std::uint64_t bytes, KindChoice choice) {
    switch (choice) {
    case KindChoice::vin:
        return CodeKind::vin;
    case KindChoice::model_number:
        return CodeKind::model_number;
    case KindChoice::by_length:
        break;
    }
    if (kept.size() < bytes) {
        return CodeKind::vin; // more bytes than any 12 characters can take
    }
    // When the leading bytes are ASCII, each byte is one character, so the byte count is the
    // character count.
    if (leading_bytes_are_ascii(kept, shortest_vin)) {
        return kept.size() >= shortest_vin ? CodeKind::vin : CodeKind::model_number;
    }
    // Only the first 12 character starts are needed: if the twelfth begins inside kept, the code
    // has at least 12 characters.
    const auto starts = character_starts<shortest_vin>(kept);
    return starts[shortest_vin - 1] < kept.size() ? CodeKind::vin : CodeKind::model_number;
}

DecodedCode decode_code(std::uint64_t number, std::string_view kept, std::uint64_t bytes,
                        KindChoice choice) {
    DecodedCode code;
    code.number = number;
    code.kept = kept;
    code.bytes = bytes;
    code.kind = kind_of(kept, bytes, choice);
    if (code.kind == CodeKind::vin) {
        decode_vin_rows(code);
    } else {
        decode_model_rows(code);
    }
    return code;
}

std::size_t row_count(CodeKind kind) {
    return kind == CodeKind::vin ? vin_fields.size() : model_row_count;
}

std::string_view field_name(CodeKind kind, std::size_t row) {
    // `row` must be below row_count(kind).
    return kind == CodeKind::vin ? vin_fields[row].name : model_row_names[row].name;
}

} // namespace platewise::cli
