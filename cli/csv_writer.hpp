#pragma once

// CSV as RFC 4180 writes it: a header row, then one row per code, each ending in CRLF. The
// columns: the code's line number, its kind ("vin" or "model"), the code as read, its
// length in bytes, one column per field holding the field's line as the window shows it,
// and for VINs the check digit verdict. With the kind chosen by length both kinds' fields
// have columns, named "VIN ..." and "Model ..." (both kinds have an "Engine Type"); a code
// leaves the other kind's columns empty. A field that holds a comma or a quote is quoted,
// its quotes doubled. Fields hold the shown form of the input (cli/shown_text.hpp).

#include "cli/writer.hpp"

namespace platewise::cli {

class CsvWriter : public Writer {
public:
    CsvWriter(Output& output, KindChoice choice) : output_(output), choice_(choice) {}
    void begin() override;
    void write(const DecodedCode& code) override;

private:
    bool has_columns(CodeKind kind) const;

    Output& output_;
    KindChoice choice_;
};

// One field: `fixed` followed by the shown form of `typed`, quoted when it must be.
void append_csv_field(Output& output, std::string_view fixed, std::string_view typed);

} // namespace platewise::cli
