#include "cli/json_writer.hpp"

#include "cli/shown_text.hpp"

namespace platewise::cli {

namespace {

// A piece of shown text inside a JSON string: it holds no control characters, so only
// quotes and backslashes need a backslash before them.
void append_json_piece(Output& output, std::string_view piece) {
    std::size_t run = 0;
    for (std::size_t at = 0; at < piece.size(); ++at) {
        if (piece[at] == '"' || piece[at] == '\\') {
            output.append(piece.substr(run, at - run));
            output.put('\\');
            run = at;
        }
    }
    output.append(piece.substr(run));
}

// A string made of a fixed text and a typed text that follows it.
void append_json_strings(Output& output, std::string_view fixed, std::string_view typed) {
    output.put('"');
    append_json_piece(output, fixed);
    for_each_shown_piece(typed, [&](std::string_view piece) { append_json_piece(output, piece); });
    output.put('"');
}

void append_check_digit(Output& output, const CheckDigitVerdict& verdict) {
    output.append(",\"check_digit\":{\"verdict\":\"");
    output.append(outcome_words(verdict.outcome));
    output.put('"');
    switch (verdict.obstacle) {
    case CheckDigitVerdict::Obstacle::none:
        output.append(",\"typed\":");
        append_json_string(output, std::string_view(&verdict.typed, 1));
        output.append(",\"computed\":\"");
        output.put(verdict.computed);
        output.put('"');
        break;
    case CheckDigitVerdict::Obstacle::not_17_characters:
        output.append(",\"reason\":\"not 17 characters\"");
        break;
    case CheckDigitVerdict::Obstacle::character_without_value:
        output.append(",\"reason\":\"character without a value\",\"position\":");
        append_number(output, verdict.position);
        break;
    }
    output.put('}');
}

} // namespace

void append_json_string(Output& output, std::string_view text) {
    append_json_strings(output, {}, text);
}

void JsonWriter::write(const DecodedCode& code) {
    output_.append("{\"line\":");
    append_number(output_, code.number);
    output_.append(",\"input\":");
    append_json_string(output_, code.kept);
    output_.append(",\"bytes\":");
    append_number(output_, code.bytes);
    output_.append(code.whole() ? ",\"input_complete\":true" : ",\"input_complete\":false");
    output_.append(code.kind == CodeKind::vin ? ",\"kind\":\"vin\",\"rows\":["
                                              : ",\"kind\":\"model\",\"rows\":[");
    for (std::size_t row = 0; row < code.row_count; ++row) {
        const DecodedRow& shown = code.rows[row];
        if (row > 0) {
            output_.put(',');
        }
        output_.append("{\"field\":");
        append_json_strings(output_, shown.field, {});
        output_.append(",\"cell\":");
        append_json_string(output_, shown.cell);
        output_.append(",\"line\":");
        if (shown.decoded) {
            append_json_strings(output_, shown.line, shown.echoed);
            output_.append(",\"value\":");
            append_json_strings(output_, shown.value_head(), shown.echoed);
        } else {
            output_.put('"');
            append_json_piece(output_, shown.field);
            output_.append(caption_colon);
            output_.append("\",\"value\":null");
        }
        output_.put('}');
    }
    output_.put(']');
    if (code.kind == CodeKind::vin) {
        append_check_digit(output_, code.check_digit);
    }
    output_.append("}\n");
}

} // namespace platewise::cli
