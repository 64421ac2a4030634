/*
 * Writes decoded codes as CSV records: begin() writes the header once, then write() adds one
 * record per code. Both walk the same columns in the same order (the kinds array, then row_count
 * and field_name for each kind shown), so each record's cells line up under the header. Which
 * kinds get columns follows the writer's KindChoice through has_columns. Each cell is escaped by
 * append_csv_field.
 */
#include "cli/csv_writer.hpp"

#include "cli/shown_text.hpp"

namespace platewise::cli {

namespace {

constexpr std::string_view end_of_record = "\r\n";

bool needs_quotes(std::string_view text) {
    // Line breaks and other control characters never reach a field: the shown form
    // escapes them.
    for (const char c : text) {
        if (c == ',' || c == '"') {
            return true;
        }
    }
    return false;
}

// Doubles each quote by writing the run through the quote, then starting the next run at that same
// quote. For the piece a"b: at 1 it writes a", sets run to 1, and the tail writes "b, giving a""b.
void append_quoted_piece(Output& output, std::string_view piece) {
    std::size_t run = 0;
    for (std::size_t at = 0; at < piece.size(); ++at) {
        if (piece[at] == '"') {
            output.append(piece.substr(run, at + 1 - run));
            run = at; // the quote again
        }
    }
    output.append(piece.substr(run));
}

constexpr std::array<CodeKind, 2> kinds{CodeKind::vin, CodeKind::model_number};

} // namespace

void append_csv_field(Output& output, std::string_view fixed, std::string_view typed) {
    // Either part needing quotes quotes the whole field, since fixed and typed share one cell.
    if (!needs_quotes(fixed) && !needs_quotes(typed)) {
        output.append(fixed);
        append_shown(output, typed);
        return;
    }
    output.put('"');
    append_quoted_piece(output, fixed);
    for_each_shown_piece(typed,
                         [&](std::string_view piece) { append_quoted_piece(output, piece); });
    output.put('"');
}

// With the kind chosen by length, both kinds get columns.
bool CsvWriter::has_columns(CodeKind kind) const {
    switch (choice_) {
    case KindChoice::vin:
        return kind == CodeKind::vin;
    case KindChoice::model_number:
        return kind == CodeKind::model_number;
    case KindChoice::by_length:
        break;
    }
    return true;
}

void CsvWriter::begin() {
    output_.append("line,kind,input,bytes");
    for (const CodeKind kind : kinds) {
        if (!has_columns(kind)) {
            continue;
        }
        for (std::size_t row = 0; row < row_count(kind); ++row) {
            output_.put(',');
            if (choice_ == KindChoice::by_length) {
                output_.append(kind == CodeKind::vin ? "VIN " : "Model ");
            }
            output_.append(field_name(kind, row));
        }
    }
    // A check digit column is present whenever VIN columns are.
    if (has_columns(CodeKind::vin)) {
        output_.append(",check digit");
    }
    output_.append(end_of_record);
}

void CsvWriter::write(const DecodedCode& code) {
    append_number(output_, code.number);
    output_.append(code.kind == CodeKind::vin ? ",vin," : ",model,");
    // Only the kept bytes are written here; the bytes column that follows carries the code's whole
    // length.
    append_csv_field(output_, {}, code.kept);
    output_.put(',');
    append_number(output_, code.bytes);
    for (const CodeKind kind : kinds) {
        if (!has_columns(kind)) {
            continue;
        }
        for (std::size_t row = 0; row < row_count(kind); ++row) {
            output_.put(',');
            // The comma is still written for the other kind's columns, so they stay empty but keep
            // their place.
            if (kind != code.kind) {
                continue;
            }
            const DecodedRow& shown = code.rows[row];
            if (shown.decoded) {
                append_csv_field(output_, shown.line, shown.echoed);
            } else {
                output_.append(shown.field);
                output_.append(caption_colon);
            }
        }
    }
    if (has_columns(CodeKind::vin)) {
        output_.put(',');
        // A model number leaves the check digit cell empty.
        if (code.kind == CodeKind::vin) {
            // "computed 7, does not match" holds a comma.
            output_.put('"');
            append_verdict(output_, code.check_digit);
            output_.put('"');
        }
    }
    output_.append(end_of_record);
}

} // namespace platewise::cli
