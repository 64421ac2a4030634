#include "cli/json_writer.hpp"

#include "cli/shown_text.hpp"

#include <cstring>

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

// True when `text` goes into a JSON string as it is: printable ASCII without quotes or
// backslashes, as every fixed text of the rules is and nearly every typed code.
bool plain_json(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
            return false;
        }
    }
    return true;
}

void append_json_typed(Output& output, std::string_view typed) {
    if (plain_json(typed)) {
        output.append(typed);
    } else {
        for_each_shown_piece(typed,
                             [&](std::string_view piece) { append_json_piece(output, piece); });
    }
}

// A string made of a fixed text of the rules and a typed text that follows it. The fixed
// texts are printable ASCII without quotes or backslashes (the tests hold them to it).
void append_json_strings(Output& output, std::string_view fixed, std::string_view typed) {
    output.put('"');
    output.append(fixed);
    append_json_typed(output, typed);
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
    output.put('"');
    append_json_typed(output, text);
    output.put('"');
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
        if (plain_json(shown.cell) && plain_json(shown.echoed)) {
            write_plain_row(shown);
            continue;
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
            output_.append(shown.field);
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

// The common row, whose typed texts go into JSON as they are: composed straight into the
// output buffer.
void JsonWriter::write_plain_row(const DecodedRow& shown) {
    constexpr std::string_view field_key = "{\"field\":\"";
    constexpr std::string_view cell_key = "\",\"cell\":\"";
    constexpr std::string_view line_key = "\",\"line\":\"";
    constexpr std::string_view value_key = "\",\"value\":\"";
    constexpr std::string_view no_value = "\",\"value\":null}";
    constexpr std::string_view end = "\"}";
    const std::string_view value = shown.decoded ? shown.value_head() : std::string_view{};
    const std::size_t size = field_key.size() + shown.field.size() + cell_key.size() +
                             shown.cell.size() + line_key.size() + shown.line.size() +
                             shown.field.size() + caption_colon.size() + value_key.size() +
                             value.size() + 2 * shown.echoed.size() + no_value.size();
    char* const start = output_.space(size);
    char* out = start;
    const auto put = [&out](std::string_view text) {
        if (!text.empty()) { // an empty view may hold no address, which memcpy must not get
            std::memcpy(out, text.data(), text.size());
            out += text.size();
        }
    };
    put(field_key);
    put(shown.field);
    put(cell_key);
    put(shown.cell);
    put(line_key);
    if (shown.decoded) {
        put(shown.line);
        put(shown.echoed);
        put(value_key);
        put(value);
        put(shown.echoed);
        put(end);
    } else {
        put(shown.field);
        put(caption_colon);
        put(no_value);
    }
    output_.advance(static_cast<std::size_t>(out - start));
}

} // namespace platewise::cli
