#pragma once

// The output formats. A writer writes each decoded code as it comes, so that nothing but
// the code at hand is held; every text from the input goes out in its shown form
// (cli/shown_text.hpp).

#include "cli/decoded_code.hpp"
#include "cli/output.hpp"

#include <memory>

namespace platewise::cli {

enum class OutputFormat {
    text, // one block per code, as the window shows it
    json, // one JSON object per line
    csv,  // RFC 4180: a header row, then one row per code
};

class Writer {
public:
    virtual ~Writer() = default;
    // Before the first code (the CSV header row).
    virtual void begin() {}
    virtual void write(const DecodedCode& code) = 0;
};

std::unique_ptr<Writer> make_writer(OutputFormat format, KindChoice choice, Output& output);

// Shared by the formats: the check digit verdict in words, such as "matches", "computed 7,
// does not match" or "cannot be computed: not 17 characters".
void append_verdict(Output& output, const CheckDigitVerdict& verdict);

// A whole number in decimal.
void append_number(Output& output, std::uint64_t number);

// The shown form of `text`.
void append_shown(Output& output, std::string_view text);

} // namespace platewise::cli
