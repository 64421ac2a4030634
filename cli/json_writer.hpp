#pragma once

// JSON Lines: one object per code, on a line of its own, with the code's line number, the
// code as read, its length in bytes, whether all of it was kept, the kind, the rows, and
// for a VIN the check digit verdict:
//
//   {"line":1,"input":"JN1RZ24S0LX000001","bytes":17,"input_complete":true,"kind":"vin",
//    "rows":[{"field":"Manufacturer","cell":"JN1",
//             "line":"Manufacturer : Nissan Passenger Vehicle",
//             "value":"Nissan Passenger Vehicle"}, ...],
//    "check_digit":{"verdict":"does not match","typed":"0","computed":"7"}}
//
// A row's "line" is what the window shows, "value" the decoded part of it or null when the
// row was not decoded. Strings hold the shown form of the input (cli/shown_text.hpp).

#include "cli/writer.hpp"

namespace platewise::cli {

class JsonWriter : public Writer {
public:
    explicit JsonWriter(Output& output) : output_(output) {}
    void write(const DecodedCode& code) override;

private:
    void write_plain_row(const DecodedRow& shown);

    Output& output_;
};

// `text` in its shown form as a JSON string, quotes included.
void append_json_string(Output& output, std::string_view text);

} // namespace platewise::cli
