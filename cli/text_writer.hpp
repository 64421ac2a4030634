#pragma once

// Text: one block per code, blocks apart by an empty line. The first line names the kind
// and the code; then one line per row of the window's frame, the code cell in a column of
// its own followed by the description line; a VIN ends with its check digit verdict.
//
//   VIN JN1RZ24S0LX000001
//   JN1     Manufacturer : Nissan Passenger Vehicle
//   ...
//   check digit 0: computed 7, does not match

#include "cli/writer.hpp"

namespace platewise::cli {

class TextWriter : public Writer {
public:
    explicit TextWriter(Output& output) : output_(output) {}
    void write(const DecodedCode& code) override;

private:
    void write_plain_row(std::string_view cell, std::string_view line, std::string_view line_end);
    void write_cell(std::string_view cell);

    Output& output_;
    bool first_ = true;
};

} // namespace platewise::cli
