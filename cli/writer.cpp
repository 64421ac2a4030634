/*
 * Builds the writer for the chosen output format and holds the helpers that all formats share: the
 * check digit verdict in words, numbers in decimal, and input text in its shown form. make_writer
 * hands the kind choice to the CSV writer only.
 */
#include "cli/writer.hpp"

#include "cli/csv_writer.hpp"
#include "cli/json_writer.hpp"
#include "cli/shown_text.hpp"
#include "cli/text_writer.hpp"

namespace platewise::cli {

std::unique_ptr<Writer> make_writer(OutputFormat format, KindChoice choice, Output& output) {
    switch (format) {
    case OutputFormat::json:
        return std::make_unique<JsonWriter>(output);
    case OutputFormat::csv:
        return std::make_unique<CsvWriter>(output, choice);
    // The text case leaves the switch for the return below, which also serves any value the switch
    // does not name, so a writer is always returned.
    case OutputFormat::text:
        break;
    }
    return std::make_unique<TextWriter>(output);
}

void append_verdict(Output& output, const CheckDigitVerdict& verdict) {
    using Outcome = CheckDigitVerdict::Outcome;
    switch (verdict.outcome) {
    case Outcome::matches:
        output.append(outcome_words(verdict.outcome));
        return;
    case Outcome::does_not_match:
        output.append("computed ");
        output.put(verdict.computed);
        output.append(", ");
        output.append(outcome_words(verdict.outcome));
        return;
    // Any obstacle other than a character without a value is reported as the wrong length.
    case Outcome::cannot_be_computed:
        output.append(outcome_words(verdict.outcome));
        if (verdict.obstacle == CheckDigitVerdict::Obstacle::character_without_value) {
            output.append(": position ");
            append_number(output, verdict.position);
            output.append(" has no value");
        } else {
            output.append(": not 17 characters");
        }
        return;
    }
}

void append_number(Output& output, std::uint64_t number) {
    // Twenty places hold the largest 64-bit value. Digits fill from the end, so they end up in
    // reading order; for 305 the loop writes 5, 0, 3 into places 19, 18, 17, and count 3 gives
    // "305". The do-while writes "0" for zero.
    char digits[20];
    std::size_t count = 0;
    do {
        digits[sizeof digits - ++count] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    output.append(std::string_view(digits + sizeof digits - count, count));
}

void append_shown(Output& output, std::string_view text) {
    // Plain ASCII goes out in a single append; any other text goes out piece by piece as
    // for_each_shown_piece gives it.
    if (plain_ascii(text)) {
        output.append(text);
        return;
    }
    for_each_shown_piece(text, [&](std::string_view piece) { output.append(piece); });
}

} // namespace platewise::cli
