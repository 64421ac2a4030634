// Fuzzes the model-number rules with arbitrary bytes. Besides "no crash, no undefined
// behaviour", every input must keep these promises:
//   - each finding is one its row can give: the cell empty or one of the row's upper-case
//     letters, the line the text that goes with it; the roof row always has a finding;
//   - a letter in a cell stands, in either case, among the first 11 characters of the
//     input (except the trim row's "X", which stands for a missing "j");
//   - nothing after position 11 and no ASCII letter case changes the findings;
//   - the same input gives the same findings.

#include "checks.hpp"
#include "decoding/model_number.hpp"
#include "decoding/text.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace platewise;
using namespace platewise::fuzz;

struct Outcome {
    std::string_view cell;
    std::string_view line;
};

// Every finding a row can show, written out from the rules' tables.
struct Row {
    const char* name;
    std::optional<ModelFinding> ModelFindings::*finding;
    std::initializer_list<Outcome> outcomes;
};

const std::array<Row, 8> rows{{
    {"roof", &ModelFindings::roof, {{"K", "Roof : T-Bar Roof"}, {"", "Roof : Standard"}}},
    {"engine", &ModelFindings::engine, {{"R", "Engine : VG30DE"}}},
    {"drive",
     &ModelFindings::drive,
     {{"L", "Drive : Left Hand Drive"}, {"R", "Drive : Right Hand Drive"}}},
    {"seats", &ModelFindings::seats, {{"G", "Seats : 2+2"}, {"", "Seats : 2 Seater"}}},
    {"trim", &ModelFindings::trim, {{"J", "Trim : Cloth"}, {"X", "Trim : Leather"}}},
    {"transmission",
     &ModelFindings::transmission,
     {{"A", "Transmission Type : Automatic"}, {"", "Transmission Type : Manual"}}},
    {"engine type",
     &ModelFindings::engine_type,
     {{"S", "Engine Type : Twin Turbo"}, {"", "Engine Type : Non-Turbo"}}},
    {"country",
     &ModelFindings::country,
     {{"U", "Country : Non-California, USA"},
      {"V", "Country : California, USA"},
      {"N", "Country : Canada"}}},
}};

bool same_findings(const ModelFindings& a, const ModelFindings& b) {
    for (const Row& row : rows) {
        if (a.*row.finding != b.*row.finding) {
            return false;
        }
    }
    return true;
}

bool one_of(const ModelFinding& finding, std::initializer_list<Outcome> outcomes) {
    for (const Outcome& outcome : outcomes) {
        if (finding.cell == outcome.cell && finding.line == outcome.line) {
            return true;
        }
    }
    return false;
}

bool contains_letter(std::string_view text, char upper) {
    const char lower = static_cast<char>(upper - 'A' + 'a');
    return text.find(upper) != std::string_view::npos || text.find(lower) != std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ModelFindings findings = decode_model_number(text);
    const std::string head = slice_text(text, 1, 11);

    require(findings.roof.has_value(), "the roof row always has a finding");
    for (const Row& row : rows) {
        const std::optional<ModelFinding>& finding = findings.*row.finding;
        if (!finding) {
            continue;
        }
        require(one_of(*finding, row.outcomes), row.name);
        const bool stands_for_absence = row.finding == &ModelFindings::trim && finding->cell == "X";
        if (!finding->cell.empty() && !stands_for_absence) {
            require(contains_letter(head, finding->cell[0]),
                    "a cell's letter stands in the first 11 characters");
        }
    }

    require(same_findings(decode_model_number(text), findings),
            "the same input gives the same findings");
    require(same_findings(decode_model_number(head), findings),
            "nothing after position 11 changes the findings");
    require(same_findings(decode_model_number(ascii_upper(text)), findings),
            "the case of ASCII letters does not change the findings");
    return 0;
}
