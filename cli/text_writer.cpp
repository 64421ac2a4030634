#include "cli/text_writer.hpp"

#include "cli/shown_text.hpp"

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
        std::size_t width = 0;
        for_each_shown_piece(shown.cell, [&](std::string_view piece) {
            output_.append(piece);
            for (const char c : piece) {
                width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            }
        });
        output_.append(width < cell_column ? blanks.substr(0, cell_column - width) : " ");
        if (shown.decoded) {
            output_.append(shown.line);
            append_shown(output_, shown.echoed);
        } else {
            output_.append(shown.field);
            output_.append(caption_colon);
        }
        output_.put('\n');
    }

    if (code.kind == CodeKind::vin) {
        output_.append("check digit");
        if (code.check_digit.outcome != CheckDigitVerdict::Outcome::cannot_be_computed) {
            output_.put(' ');
            output_.put(code.check_digit.typed);
        }
        output_.append(": ");
        append_verdict(output_, code.check_digit);
        output_.put('\n');
    }
}

} // namespace platewise::cli
