#pragma once

// The model-number rules: turn the model number from the car's data plate (KRLGZ32JASU in
// full) into up to eight findings, one per row of the model frame.
//
// The full number has eleven characters, but four of them (roof, seats, transmission,
// engine type) may be left out, which moves every later letter one place to the left. So
// no letter is read at one fixed position: each is sought in a window of positions and is
// accepted only where it stands exactly once. The rules themselves are tables of data in
// model_number.cpp, written with the three terms below. Only positions 1 to 11 are read.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platewise {

// One row's result: the text of its code cell (empty, or one upper-case letter) and the
// complete text of its description line.
struct ModelFinding {
    std::string cell;
    std::string line;
};

// One optional finding per row, top to bottom as the model frame shows them. An absent
// finding leaves the row as the caller set it; it is not the same as a finding whose cell
// is empty.
struct ModelFindings {
    std::optional<ModelFinding> roof, engine, drive, seats, trim, transmission, engine_type,
        country;
};

inline bool operator==(const ModelFinding& a, const ModelFinding& b) {
    return a.cell == b.cell && a.line == b.line;
}

ModelFindings decode_model_number(std::string_view text);

// The same findings without copying or allocating, for callers that decode many numbers:
// views into the rules' fixed texts, one optional finding per row, top to bottom.
struct ModelFindingView {
    std::string_view cell;
    std::string_view line;
};
inline constexpr std::size_t model_row_count = 8;
using ModelFindingViews = std::array<std::optional<ModelFindingView>, model_row_count>;
ModelFindingViews find_model_findings(std::string_view text);

// The rows top to bottom: where ModelFindings keeps each row's finding, and the name the
// model frame gives the row (its line shows the name and " :" while it has no finding).
// Two names differ from the word that their findings' lines begin with: the seats row is
// "Seat Type" ("Seats : 2+2") and the transmission row "Transmission" ("Transmission Type :
// Manual").
struct ModelRowName {
    std::optional<ModelFinding> ModelFindings::*finding;
    std::string_view name;
};
inline constexpr std::array<ModelRowName, model_row_count> model_row_names{{
    {&ModelFindings::roof, "Roof"},
    {&ModelFindings::engine, "Engine"},
    {&ModelFindings::drive, "Drive"},
    {&ModelFindings::seats, "Seat Type"},
    {&ModelFindings::trim, "Trim"},
    {&ModelFindings::transmission, "Transmission"},
    {&ModelFindings::engine_type, "Engine Type"},
    {&ModelFindings::country, "Country"},
}};

// The rules read positions 1 to model_number_positions of the text and nothing after them.
inline constexpr std::size_t model_number_positions = 11;

// The terms the rules are written in, for a letter x, a 1-based position p and a window W
// (positions, highest first). Letters compare with same_text, so case does not matter.

// p is x.
bool is_at(std::string_view text, std::size_t p, std::string_view x);
// x alone at p within W: p is x, and no other position of W is x.
bool alone_at(std::string_view text, std::string_view x, std::size_t p,
              std::span<const std::size_t> window);
// x nowhere in W: no position of W is x.
bool nowhere_in(std::string_view text, std::string_view x, std::span<const std::size_t> window);

} // namespace platewise
