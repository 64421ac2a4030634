/*
 * Writes the text format: blocks separated by a blank line, each a heading with the kind and the
 * code's shown form, one row per decoded row with the cell padded to an 8-character column, and
 * for a VIN a check digit line. Rows with a short, printable ASCII cell and echoed text go
 * straight into the output buffer through space() and advance(). Other rows go through write_cell,
 * which pads by shown width.
 */
#include "cli/text_writer.hpp"

#include "cli/shown_text.hpp"

#include <cstring>

namespace platewise::cli {

namespace {

// The code cells' column: the longest piece (6 characters) and two blanks.
constexpr std::size_t cell_column = 8;
constexpr std::string_view blanks = "        ";

} // namespace

void TextWriter::write(const DecodedCode& code) {
    if (!first_) {
        output_.put('\n');
    }
    first_ = false;

    output_.append(code.kind == CodeKind::vin ? "VIN " : "Model number ");
    append_shown(output_, code.kept);
    if (!code.whole()) {
        output_.append("... (");
        append_number(output_, code.kept.size());
        output_.append(" of ");
        append_number(output_, code.bytes);
        output_.append(" bytes shown)");
    }
    output_.put('\n');

    for (std::size_t row = 0; row < code.row_count; ++row) {
        const DecodedRow& shown = code.rows[row];
        // An undecoded row shows its field name ending in caption_colon instead of the echoed
        // text.
        const std::string_view text = shown.decoded ? shown.line : shown.field;
        if (shown.cell.size() < cell_column && plain_ascii(shown.cell) &&
            plain_ascii(shown.echoed)) {
            write_plain_row(shown.cell, text, shown.decoded ? shown.echoed : caption_colon);
        } else {
            write_cell(shown.cell);
            output_.append(text);
            if (shown.decoded) {
                append_shown(output_, shown.echoed);
            } else {
                output_.append(caption_colon);
            }
            output_.put('\n');
        }
    }

    if (code.kind == CodeKind::vin) {
        output_.append("check digit");
        // Without a computable verdict the typed character is left out: 'check digit: ' then the
        // verdict.
        if (code.check_digit.outcome != CheckDigitVerdict::Outcome::cannot_be_computed) {
            output_.put(' ');
            output_.put(code.check_digit.typed);
        }
        output_.append(": ");
        append_verdict(output_, code.check_digit);
        output_.put('\n');
    }
}

// The common row, all printable ASCII: cell, blanks up to the column, then the line.
void TextWriter::write_plain_row(std::string_view cell, std::string_view line,
                                 std::string_view line_end) {
    // Lays down 8 blanks and writes the cell over the first ones, so a 3-character cell is
    // followed by 5 blanks.
    char* out = output_.space(cell_column + line.size() + line_end.size() + 1);
    std::memcpy(out, blanks.data(), cell_column);
    for (std::size_t i = 0; i < cell.size(); ++i) {
        out[i] = cell[i];
    }
    out += cell_column;
    std::memcpy(out, line.data(), line.size()); // a field name or a result: never empty
    out += line.size();
    for (const char c : line_end) {
        *out++ = c;
    }
    *out = '\n';
    output_.advance(cell_column + line.size() + line_end.size() + 1);
}

// Any other cell, in its shown form, and blanks up to the column (at least one).
void TextWriter::write_cell(std::string_view cell) {
    std::size_t width = 0;
    for_each_shown_piece(cell, [&](std::string_view piece) {
        output_.append(piece);
        for (const char c : piece) {
            width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }
    });
    // Pads by characters shown: a 7-character cell gets 1 blank, one of 8 or more a single blank.
    output_.append(width < cell_column ? blanks.substr(0, cell_column - width) : " ");
}

} // namespace platewise::cli
