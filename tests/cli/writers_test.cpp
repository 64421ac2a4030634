// The three output formats, written into a string, against the exact bytes expected.

#include "cli/csv_writer.hpp"
#include "cli/json_writer.hpp"
#include "cli/text_writer.hpp"
#include "cli/writer.hpp"
#include "decoding/model_number.hpp"
#include "decoding/vin.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platewise;
using namespace platewise::cli;

// Decodes each code, numbered from 1, through the writer that make_writer picks for the format and
// rule choice, and returns everything written as one string.
std::string write_codes(OutputFormat format, KindChoice choice,
                        const std::vector<std::string>& codes) {
    std::string written;
    {
        Output output(written);
        const auto writer = make_writer(format, choice, output);
        // begin comes once before any record; for CSV it writes the header line.
        writer->begin();
        std::uint64_t number = 0;
        for (const std::string& code : codes) {
            writer->write(decode_code(++number, code, code.size(), choice));
        }
        // Flushed before the block closes, so every byte output still holds is in written when it
        // is returned.
        output.flush();
    }
    return written;
}

TEST(TextOutput, BlocksAsTheWindowShowsThem) {
    // Worked layout: each cell is padded to eight columns ("JN1" plus five spaces), an empty cell
    // is eight spaces, an undecoded row shows its bare caption, and blocks are parted by one blank
    // line. The 11-character JN1RZ24S0LX is read as a model number, and only VIN blocks end with a
    // check-digit line, here 0 typed against 7 computed.
    EXPECT_EQ(write_codes(OutputFormat::text, KindChoice::by_length,
                          {"JN1RZ24S0LX000001", "RLZ32JSU", "JN1RZ24S0LX"}),
              "VIN JN1RZ24S0LX000001\n"
              "JN1     Manufacturer : Nissan Passenger Vehicle\n"
              "R       Engine Type : VG30DE\n"
              "Z       Vehicle Line : Nissan 300ZX\n"
              "2       Model Change : Z32\n"
              "4       Body Type : 2 Seater\n"
              "S       Restraint System : Standard\n"
              "0       Check Digit : 0\n"
              "L       Model Year : 1990\n"
              "X       Manufacturer Plant : Hiratsuka\n"
              "000001  Vehicle Serial Number : 000001\n"
              "check digit 0: computed 7, does not match\n"
              "\n"
              "Model number RLZ32JSU\n"
              "        Roof : Standard\n"
              "R       Engine : VG30DE\n"
              "L       Drive : Left Hand Drive\n"
              "        Seats : 2 Seater\n"
              "J       Trim : Cloth\n"
              "        Transmission Type : Manual\n"
              "S       Engine Type : Twin Turbo\n"
              "U       Country : Non-California, USA\n"
              "\n"
              "Model number JN1RZ24S0LX\n"
              "        Roof : Standard\n"
              "        Engine :\n"
              "        Drive :\n"
              "        Seats : 2 Seater\n"
              "X       Trim : Leather\n"
              "        Transmission Type : Manual\n"
              "S       Engine Type : Twin Turbo\n"
              "        Country :\n");
}

TEST(TextOutput, EscapedCellsAndLongCodes) {
    // NUL and 0xFF are shown escaped, which makes the Manufacturer cell nine columns followed by
    // one space and leaves that row's caption bare; a typed backslash is doubled. The check digit
    // fails at position 2, counting from 1, where the NUL stands.
    const std::string written = write_codes(OutputFormat::text, KindChoice::vin,
                                            {std::string("J\0\xFF"
                                                         "RZ24S0LX00\\001",
                                                         17)});
    EXPECT_EQ(written, "VIN J\\x00\\xFFRZ24S0LX00\\\\001\n"
                       "J\\x00\\xFF Manufacturer :\n"
                       "R       Engine Type : VG30DE\n"
                       "Z       Vehicle Line : Nissan 300ZX\n"
                       "2       Model Change : Z32\n"
                       "4       Body Type : 2 Seater\n"
                       "S       Restraint System : Standard\n"
                       "0       Check Digit : 0\n"
                       "L       Model Year : 1990\n"
                       "X       Manufacturer Plant : Hiratsuka\n"
                       "00\\\\001 Vehicle Serial Number : 00\\\\001\n"
                       "check digit: cannot be computed: position 2 has no value\n");

    // 1017 bytes of which the first 256 are passed as kept; the first line names both counts, and
    // the rows still decode from the kept text, whose positions 12 to 17 are 000001. The check
    // digit cannot be computed, as the code is not 17 characters.
    std::string long_code = "JN1RZ24S0LX000001" + std::string(1000, '-');
    std::string written_long;
    {
        Output output(written_long);
        TextWriter writer(output);
        writer.write(decode_code(7, std::string_view(long_code).substr(0, 256), long_code.size(),
                                 KindChoice::by_length));
        output.flush();
    }
    EXPECT_EQ(written_long.substr(0, written_long.find('\n')),
              "VIN " + long_code.substr(0, 256) + "... (256 of 1017 bytes shown)");
    EXPECT_NE(written_long.find("000001  Vehicle Serial Number : 000001\n"), std::string::npos);
    EXPECT_NE(written_long.find("check digit: cannot be computed: not 17 characters\n"),
              std::string::npos);
}

TEST(JsonOutput, OneObjectPerLine) {
    // Model number KRLGZ32JASU as one JSON object on one line; each row holds the field name, the
    // cell, the shown line and the value after its caption, and the field name may differ from the
    // caption, as Seat Type against Seats.
    EXPECT_EQ(write_codes(OutputFormat::json, KindChoice::model_number, {"KRLGZ32JASU"}),
              R"({"line":1,"input":"KRLGZ32JASU","bytes":11,"input_complete":true,)"
              R"("kind":"model","rows":[)"
              R"({"field":"Roof","cell":"K","line":"Roof : T-Bar Roof","value":"T-Bar Roof"},)"
              R"({"field":"Engine","cell":"R","line":"Engine : VG30DE","value":"VG30DE"},)"
              R"({"field":"Drive","cell":"L","line":"Drive : Left Hand Drive",)"
              R"("value":"Left Hand Drive"},)"
              R"({"field":"Seat Type","cell":"G","line":"Seats : 2+2","value":"2+2"},)"
              R"({"field":"Trim","cell":"J","line":"Trim : Cloth","value":"Cloth"},)"
              R"({"field":"Transmission","cell":"A","line":"Transmission Type : Automatic",)"
              R"("value":"Automatic"},)"
              R"({"field":"Engine Type","cell":"S","line":"Engine Type : Twin Turbo",)"
              R"("value":"Twin Turbo"},)"
              R"({"field":"Country","cell":"U","line":"Country : Non-California, USA",)"
              R"("value":"Non-California, USA"}]})"
              "\n");
}

TEST(JsonOutput, VerdictsAndEscapes) {
    const std::string written =
        write_codes(OutputFormat::json, KindChoice::vin,
                    {"1M8GDM9AXKP042788", "JN1RZ24S0LX00\"\\\n", "JN1RZ", "JN1RZ24S0LX00000I"});
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < written.size();) {
        const std::size_t end = written.find('\n', at);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(written.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find(R"("check_digit":{"verdict":"matches","typed":"X","computed":"X"}})"),
              std::string::npos);
    // A quote gets a backslash; a typed backslash and newline are shown \\ and \x0A, whose
    // backslashes get one each.
    EXPECT_NE(lines[1].find(R"("input":"JN1RZ24S0LX00\"\\\\\\x0A")"), std::string::npos);
    EXPECT_NE(lines[1].find(R"({"field":"Vehicle Serial Number","cell":"00\"\\\\\\x0A",)"
                            R"("line":"Vehicle Serial Number : 00\"\\\\\\x0A",)"
                            R"("value":"00\"\\\\\\x0A"})"),
              std::string::npos);
    // JN1RZ is too short to reach the serial, so that row has an empty cell, its bare caption as
    // line, and a null value.
    EXPECT_NE(lines[2].find(R"({"field":"Vehicle Serial Number","cell":"",)"
                            R"("line":"Vehicle Serial Number :","value":null})"),
              std::string::npos);
    EXPECT_NE(lines[2].find(R"("check_digit":{"verdict":"cannot be computed",)"
                            R"("reason":"not 17 characters"}})"),
              std::string::npos);
    EXPECT_NE(lines[3].find(R"("check_digit":{"verdict":"cannot be computed",)"
                            R"("reason":"character without a value","position":17}})"),
              std::string::npos);
}

TEST(CsvOutput, HeaderAndOneRecordPerCode) {
    // With rules chosen by length both kinds' columns appear, prefixed VIN or Model, and each
    // record fills only its own kind's; the check digit column is quoted for a VIN and empty for a
    // model number. A field holding a comma or quote is quoted with inner quotes doubled, so a,"b
    // becomes "a,""b", and every record ends in CRLF.
    EXPECT_EQ(
        write_codes(OutputFormat::csv, KindChoice::by_length,
                    {"JN1RZ24S7LX000001", "KRLGZ32JASU", "a,\"b"}),
        "line,kind,input,bytes,VIN Manufacturer,VIN Engine Type,VIN Vehicle Line,"
        "VIN Model Change,VIN Body Type,VIN Restraint System,VIN Check Digit,VIN Model Year,"
        "VIN Manufacturer Plant,VIN Vehicle Serial Number,Model Roof,Model Engine,Model Drive,"
        "Model Seat Type,Model Trim,Model Transmission,Model Engine Type,Model Country,"
        "check digit\r\n"
        "1,vin,JN1RZ24S7LX000001,17,Manufacturer : Nissan Passenger Vehicle,"
        "Engine Type : VG30DE,Vehicle Line : Nissan 300ZX,Model Change : Z32,"
        "Body Type : 2 Seater,Restraint System : Standard,Check Digit : 7,Model Year : 1990,"
        "Manufacturer Plant : Hiratsuka,Vehicle Serial Number : 000001,,,,,,,,,\"matches\"\r\n"
        "2,model,KRLGZ32JASU,11,,,,,,,,,,,Roof : T-Bar Roof,Engine : VG30DE,"
        "Drive : Left Hand Drive,Seats : 2+2,Trim : Cloth,Transmission Type : Automatic,"
        "Engine Type : Twin Turbo,\"Country : Non-California, USA\",\r\n"
        "3,model,\"a,\"\"b\",4,,,,,,,,,,,Roof : Standard,Engine :,Drive :,Seats : 2 Seater,"
        "Trim : Leather,Transmission Type : Manual,Engine Type : Non-Turbo,Country :,\r\n");
}

TEST(CsvOutput, OneKindHasItsColumnsOnly) {
    // With one kind chosen the columns lose their prefix, the check digit column appears only for
    // VINs, and the header is written even with no codes.
    EXPECT_EQ(write_codes(OutputFormat::csv, KindChoice::model_number, {}),
              "line,kind,input,bytes,Roof,Engine,Drive,Seat Type,Trim,Transmission,"
              "Engine Type,Country\r\n");
    // A one-character VIN decodes no row, so each column holds its bare caption.
    EXPECT_EQ(write_codes(OutputFormat::csv, KindChoice::vin, {"x"}),
              "line,kind,input,bytes,Manufacturer,Engine Type,Vehicle Line,Model Change,"
              "Body Type,Restraint System,Check Digit,Model Year,Manufacturer Plant,"
              "Vehicle Serial Number,check digit\r\n"
              "1,vin,x,1,Manufacturer :,Engine Type :,Vehicle Line :,Model Change :,"
              "Body Type :,Restraint System :,Check Digit :,Model Year :,Manufacturer Plant :,"
              "Vehicle Serial Number :,\"cannot be computed: not 17 characters\"\r\n");
}

// The fixed texts go into JSON and CSV without escaping: none holds a quote, a backslash, a
// control character or anything but ASCII.
TEST(FixedTexts, PrintableAsciiWithoutQuotesOrBackslashes) {
    // Gathers the serial prefix, each VIN field name and code text for fields 1 to 10, the model
    // row names, and the model findings' cells and lines.
    std::vector<std::string_view> texts{serial_prefix};
    for (int field = 1; field <= 10; ++field) {
        texts.push_back(vin_fields[static_cast<std::size_t>(field - 1)].name);
        for (const VinCode& row : vin_code_table(field)) {
            texts.push_back(row.text);
        }
    }
    for (const ModelRowName& row : model_row_names) {
        texts.push_back(row.name);
    }
    // KRLGZ32JASU yields a finding for every row, dereferenced without a check; the empty code may
    // leave rows without one, so only present findings add their line.
    const ModelFindingViews all_found = find_model_findings("KRLGZ32JASU");
    const ModelFindingViews none_found = find_model_findings("");
    for (const auto& finding : all_found) {
        texts.push_back(finding->cell);
        texts.push_back(finding->line);
    }
    for (const auto& finding : none_found) {
        if (finding) {
            texts.push_back(finding->line);
        }
    }
    for (const std::string_view text : texts) {
        for (const char c : text) {
            // Printable ASCII from space to tilde, minus the quote and backslash that JSON or CSV
            // would need to escape.
            EXPECT_TRUE(c >= 0x20 && c < 0x7F && c != '"' && c != '\\') << text;
        }
    }
}

} // namespace
