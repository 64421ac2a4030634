#include "decoding/model_number.hpp"

#include "decoding/text.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platewise {

namespace {

using Window = std::span<const std::size_t>;

// A set of positions 1 to 11 as bits: bit p stands for position p.
using PositionSet = std::uint16_t;

constexpr PositionSet position_set(std::size_t p) {
    if (p < 1 || p > model_number_positions) {
        throw "the rules read positions 1 to 11 only";
    }
    return static_cast<PositionSet>(1u << p);
}

constexpr PositionSet position_set(Window window) {
    PositionSet set = 0;
    for (std::size_t p : window) {
        set |= position_set(p);
    }
    return set;
}

// The rules look for lower-case ASCII letters only; each is kept as its place in the
// alphabet.
constexpr std::size_t letter_index(std::string_view x) {
    if (x.size() != 1 || x[0] < 'a' || x[0] > 'z') {
        throw "a rule letter is one lower-case ASCII letter";
    }
    return static_cast<std::size_t>(x[0] - 'a');
}

// What a single condition of a rule asks of the text, as a test of the set of positions
// that hold its letter: of the positions in `looked_at`, exactly those in `holding` hold
// the letter. Worked out when the program is compiled, by the four terms below.
struct Condition {
    std::size_t letter = 0;
    PositionSet looked_at = 0;
    PositionSet holding = 0;
};

// p is x.
constexpr Condition is(std::size_t p, std::string_view x) {
    return {letter_index(x), position_set(p), position_set(p)};
}
// p is not x.
constexpr Condition is_not(std::size_t p, std::string_view x) {
    return {letter_index(x), position_set(p), 0};
}
// x alone at p within W: p is x, and no other position of W is x.
constexpr Condition alone(std::string_view x, std::size_t p, Window w) {
    return {letter_index(x), static_cast<PositionSet>(position_set(w) | position_set(p)),
            position_set(p)};
}
// x nowhere in W.
constexpr Condition nowhere(std::string_view x, Window w) {
    return {letter_index(x), position_set(w), 0};
}
// Holds for any text (also fills a rule's unused conditions).
constexpr Condition otherwise() {
    return {};
}

// The texts a rule gives when it holds.
struct Outcome {
    std::string_view cell;
    std::string_view line;
};

// A rule holds when all its conditions hold.
struct Rule {
    std::array<Condition, 3> all_of;
    Outcome outcome;
};

// The rules for one letter of one row, tried from the top; the first that holds gives the
// row's finding, and when none holds the group gives none.
struct RuleGroup {
    std::size_t row; // index into ModelFindingViews, 0 for the roof at the top
    std::span<const Rule> rules;
};

constexpr std::size_t roof_row = 0;
constexpr std::size_t engine_row = 1;
constexpr std::size_t drive_row = 2;
constexpr std::size_t seats_row = 3;
constexpr std::size_t trim_row = 4;
constexpr std::size_t transmission_row = 5;
constexpr std::size_t engine_type_row = 6;
constexpr std::size_t country_row = 7;

// Search windows, highest position first.
constexpr std::array<std::size_t, 4> country_window{11, 10, 9, 8};
constexpr std::array<std::size_t, 4> engine_type_window{10, 9, 8, 7};
constexpr std::array<std::size_t, 3> transmission_window{9, 8, 7};
constexpr std::array<std::size_t, 3> trim_window{8, 7, 6};
constexpr std::array<std::size_t, 2> seats_window{4, 3};
constexpr std::array<std::size_t, 3> drive_window{3, 2, 1};

// Country: one group per letter. Position 7 is tried last and on its own, so it decides
// even when the letter stands twice or more in 8 to 11.
constexpr std::array<Rule, 5> country_rules(std::string_view x, Outcome found) {
    return {{
        {{alone(x, 11, country_window)}, found},
        {{alone(x, 10, country_window)}, found},
        {{alone(x, 9, country_window)}, found},
        {{alone(x, 8, country_window)}, found},
        {{is(7, x)}, found},
    }};
}

constexpr auto country_u_rules = country_rules("u", {"U", "Country : Non-California, USA"});
constexpr auto country_v_rules = country_rules("v", {"V", "Country : California, USA"});
constexpr auto country_n_rules = country_rules("n", {"N", "Country : Canada"});

constexpr Outcome twin_turbo{"S", "Engine Type : Twin Turbo"};
constexpr std::array<Rule, 5> engine_type_rules{{
    {{alone("s", 10, engine_type_window)}, twin_turbo},
    {{alone("s", 9, engine_type_window)}, twin_turbo},
    {{alone("s", 8, engine_type_window)}, twin_turbo},
    {{alone("s", 7, engine_type_window)}, twin_turbo},
    {{nowhere("s", engine_type_window)}, {"", "Engine Type : Non-Turbo"}},
}};

constexpr Outcome automatic{"A", "Transmission Type : Automatic"};
constexpr std::array<Rule, 4> transmission_rules{{
    {{alone("a", 9, transmission_window)}, automatic},
    {{alone("a", 8, transmission_window)}, automatic},
    {{alone("a", 7, transmission_window)}, automatic},
    {{nowhere("a", transmission_window)}, {"", "Transmission Type : Manual"}},
}};

// No rule looks for an "X" in the text; the cell shows "X" whenever no "j" stands in the
// window.
constexpr Outcome cloth{"J", "Trim : Cloth"};
constexpr std::array<Rule, 4> trim_rules{{
    {{alone("j", 8, trim_window)}, cloth},
    {{alone("j", 7, trim_window)}, cloth},
    {{alone("j", 6, trim_window)}, cloth},
    {{nowhere("j", trim_window)}, {"X", "Trim : Leather"}},
}};

constexpr Outcome two_plus_two{"G", "Seats : 2+2"};
constexpr std::array<Rule, 3> seats_rules{{
    {{alone("g", 4, seats_window)}, two_plus_two},
    {{alone("g", 3, seats_window)}, two_plus_two},
    {{nowhere("g", seats_window)}, {"", "Seats : 2 Seater"}},
}};

// The engine's "r" shares positions 2 and 1 with the drive letter. "l" alone at 3 within
// 3, 2, 1 reads "3 is l; neither 2 nor 1 is l". An "l" alone at 1 is never accepted, and the
// "l" rules come first, so a text that meets an "l" rule and an "r" rule is left-hand drive.
constexpr Outcome left_hand{"L", "Drive : Left Hand Drive"};
constexpr Outcome right_hand{"R", "Drive : Right Hand Drive"};
constexpr std::array<Rule, 4> drive_rules{{
    {{alone("l", 3, drive_window)}, left_hand},
    {{alone("l", 2, drive_window)}, left_hand},
    {{is(3, "r")}, right_hand},
    {{is_not(3, "r"), is(2, "r"), is(1, "r")}, right_hand},
}};

// No exclusivity test and no finding when the letter is absent.
constexpr Outcome vg30de{"R", "Engine : VG30DE"};
constexpr std::array<Rule, 2> engine_rules{{
    {{is(2, "r")}, vg30de},
    {{is(1, "r")}, vg30de},
}};

constexpr std::array<Rule, 2> roof_rules{{
    {{is(1, "k")}, {"K", "Roof : T-Bar Roof"}},
    {{otherwise()}, {"", "Roof : Standard"}},
}};

// The groups in the order they run. Each reads only the text, never another group's
// finding; a later country group that finds its letter replaces an earlier one's finding,
// so "n" wins over "v" and "v" over "u".
constexpr std::array<RuleGroup, 10> rule_groups{{
    {country_row, country_u_rules},
    {country_row, country_v_rules},
    {country_row, country_n_rules},
    {engine_type_row, engine_type_rules},
    {transmission_row, transmission_rules},
    {trim_row, trim_rules},
    {seats_row, seats_rules},
    {drive_row, drive_rules},
    {engine_row, engine_rules},
    {roof_row, roof_rules},
}};

// Where each letter a to z stands among positions 1 to 11, found in one pass over the
// text so that each test of a rule is a test of bits. Position p holds letter x exactly
// when same_text(character at p, x) holds: the rule letters are single lower-case ASCII
// letters, so the character must be that one byte, in either case.
class Positions {
public:
    explicit Positions(std::string_view text) {
        if (leading_bytes_are_ascii(text, model_number_positions)) {
            // Positions are bytes.
            const std::size_t available = std::min(text.size(), model_number_positions);
            for (std::size_t i = 0; i < available; ++i) {
                note(i + 1, text[i]);
            }
            return;
        }
        const auto starts = character_starts<model_number_positions>(text);
        for (std::size_t i = 0; i < model_number_positions; ++i) {
            if (starts[i + 1] - starts[i] == 1) {
                note(i + 1, text[starts[i]]);
            }
        }
    }

    bool holds(const Condition& condition) const {
        return (letters_[condition.letter] & condition.looked_at) == condition.holding;
    }

private:
    // Position p holds the one-byte character c. same_text folds A-Z to a-z and nothing
    // else, so only an ASCII letter can be a rule letter.
    void note(std::size_t p, char c) {
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower >= 'a' && lower <= 'z') {
            letters_[static_cast<std::size_t>(lower - 'a')] |= static_cast<PositionSet>(1u << p);
        }
    }

    std::array<PositionSet, 26> letters_{};
};

bool holds(const Positions& text, const Rule& rule) {
    for (const Condition& condition : rule.all_of) {
        if (!text.holds(condition)) {
            return false;
        }
    }
    return true;
}

} // namespace

// The three terms on their own read positions past 11 too, so that they mean what they say
// for any position a caller names.
bool is_at(std::string_view text, std::size_t p, std::string_view x) {
    return same_text(slice_view(text, p, 1), x);
}

bool alone_at(std::string_view text, std::string_view x, std::size_t p, Window window) {
    if (!is_at(text, p, x)) {
        return false;
    }
    for (std::size_t q : window) {
        if (q != p && is_at(text, q, x)) {
            return false;
        }
    }
    return true;
}

bool nowhere_in(std::string_view text, std::string_view x, Window window) {
    for (std::size_t q : window) {
        if (is_at(text, q, x)) {
            return false;
        }
    }
    return true;
}

ModelFindingViews find_model_findings(std::string_view text) {
    const Positions read(text);
    ModelFindingViews findings;
    for (const RuleGroup& group : rule_groups) {
        for (const Rule& rule : group.rules) {
            if (holds(read, rule)) {
                findings[group.row] = ModelFindingView{rule.outcome.cell, rule.outcome.line};
                break;
            }
        }
    }
    return findings;
}

ModelFindings decode_model_number(std::string_view text) {
    const ModelFindingViews views = find_model_findings(text);
    ModelFindings findings;
    for (std::size_t row = 0; row < model_row_count; ++row) {
        if (views[row]) {
            findings.*(model_row_names[row].finding) =
                ModelFinding{std::string(views[row]->cell), std::string(views[row]->line)};
        }
    }
    return findings;
}

} // namespace platewise
