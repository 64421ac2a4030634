// A second, independent reading of the decoding rules, checked against the library on many
// random texts. The reference below is written straight from the rules' prose in a plain
// style: it splits the text into characters once, counts how often a letter stands in a
// range of positions, and looks codes up in a map. It shares no code with the library.

#include "decoding/model_number.hpp"
#include "decoding/vin.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// ---- Reference: characters -------------------------------------------------------------

// Decodes the bit pattern of the sequence at `i` and keeps it only if it is a well-formed
// character: right number of continuation bytes, shortest form, no surrogate, at most
// U+10FFFF. Otherwise the byte at `i` is a character by itself.
std::size_t reference_character_length(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(s[k]));
    };
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if (b(i) < 0x80) {
        return 1;
    } else if ((b(i) & 0xE0) == 0xC0) {
        n = 2;
        cp = b(i) & 0x1F;
    } else if ((b(i) & 0xF0) == 0xE0) {
        n = 3;
        cp = b(i) & 0x0F;
    } else if ((b(i) & 0xF8) == 0xF0) {
        n = 4;
        cp = b(i) & 0x07;
    } else {
        return 1;
    }
    if (i + n > s.size()) {
        return 1;
    }
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) {
            return 1;
        }
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 1;
    }
    return n;
}

std::vector<std::string> characters_of(std::string_view s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = reference_character_length(s, i);
        out.emplace_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Positions first..last (1-based) joined; positions past the end are simply missing.
std::string join(const std::vector<std::string>& chars, std::size_t first, std::size_t last) {
    std::string out;
    for (std::size_t p = first; p <= last && p <= chars.size(); ++p) {
        out += chars[p - 1];
    }
    return out;
}

std::string ascii_upper(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 32);
        }
    }
    return s;
}

// ---- Reference: VIN ---------------------------------------------------------------------

constexpr std::size_t field_start[] = {0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr std::size_t field_end[] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17};

std::array<std::string, 10> reference_cut(std::string_view vin) {
    const auto chars = characters_of(vin);
    std::array<std::string, 10> pieces;
    for (int f = 1; f <= 10; ++f) {
        pieces[f - 1] = join(chars, field_start[f], field_end[f]);
    }
    return pieces;
}

// Field number and upper-case code -> line.
const std::map<std::pair<int, std::string>, std::string>& reference_codes() {
    static const std::map<std::pair<int, std::string>, std::string> codes = [] {
        std::map<std::pair<int, std::string>, std::string> m;
        m[{1, "JN1"}] = "Manufacturer : Nissan Passenger Vehicle";
        m[{2, "R"}] = "Engine Type : VG30DE";
        m[{2, "C"}] = "Engine Type : VG30DETT";
        m[{3, "Z"}] = "Vehicle Line : Nissan 300ZX";
        m[{4, "2"}] = "Model Change : Z32";
        m[{5, "4"}] = "Body Type : 2 Seater";
        m[{5, "6"}] = "Body Type : 2+2 Seater";
        m[{5, "7"}] = "Body Type : 2 Seater Convertible";
        m[{6, "S"}] = "Restraint System : Standard";
        m[{6, "A"}] = "Restraint System : Automatic";
        m[{6, "H"}] = "Restraint System : Air Bag";
        for (const char* d : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "X"}) {
            m[{7, d}] = std::string("Check Digit : ") + d;
        }
        const std::string years = "LMNPRSTVWXY";
        for (std::size_t i = 0; i < years.size(); ++i) {
            m[{8, std::string(1, years[i])}] = "Model Year : " + std::to_string(1990 + i);
        }
        m[{9, "X"}] = "Manufacturer Plant : Hiratsuka";
        return m;
    }();
    return codes;
}

std::optional<std::string> reference_decode_cell(int field, const std::string& cell,
                                                 std::string_view vin) {
    if (field == 10) {
        const std::string serial = join(characters_of(vin), 12, 17);
        if (ascii_upper(serial) == ascii_upper(cell)) {
            return "Vehicle Serial Number : " + cell;
        }
        return std::nullopt;
    }
    const auto it = reference_codes().find({field, ascii_upper(cell)});
    if (it == reference_codes().end()) {
        return std::nullopt;
    }
    return it->second;
}

// ---- Reference: model number ------------------------------------------------------------

using platewise::ModelFinding;
using platewise::ModelFindings;

platewise::ModelFindings reference_model(std::string_view text) {
    auto chars = characters_of(text);
    if (chars.size() > 11) {
        chars.resize(11);
    }
    const auto at = [&](std::size_t p, char lower) {
        return p >= 1 && p <= chars.size() && chars[p - 1].size() == 1 &&
               (chars[p - 1][0] == lower || chars[p - 1][0] == lower - 32);
    };
    const auto count = [&](char lower, std::size_t from, std::size_t to) {
        int n = 0;
        for (std::size_t p = from; p <= to; ++p) {
            n += at(p, lower) ? 1 : 0;
        }
        return n;
    };
    // Found once, found nowhere, or (two or more) nothing.
    const auto once_or_absent = [&](char lower, std::size_t from, std::size_t to, ModelFinding once,
                                    ModelFinding absent) -> std::optional<ModelFinding> {
        const int n = count(lower, from, to);
        if (n == 1) {
            return once;
        }
        if (n == 0) {
            return absent;
        }
        return std::nullopt;
    };

    ModelFindings f;
    const std::pair<char, ModelFinding> countries[] = {
        {'u', {"U", "Country : Non-California, USA"}},
        {'v', {"V", "Country : California, USA"}},
        {'n', {"N", "Country : Canada"}},
    };
    for (const auto& [letter, finding] : countries) {
        if (count(letter, 8, 11) == 1 || at(7, letter)) {
            f.country = finding;
        }
    }
    f.engine_type = once_or_absent('s', 7, 10, {"S", "Engine Type : Twin Turbo"},
                                   {"", "Engine Type : Non-Turbo"});
    f.transmission = once_or_absent('a', 7, 9, {"A", "Transmission Type : Automatic"},
                                    {"", "Transmission Type : Manual"});
    f.trim = once_or_absent('j', 6, 8, {"J", "Trim : Cloth"}, {"X", "Trim : Leather"});
    f.seats = once_or_absent('g', 3, 4, {"G", "Seats : 2+2"}, {"", "Seats : 2 Seater"});
    if (count('l', 1, 3) == 1 && !at(1, 'l')) {
        f.drive = ModelFinding{"L", "Drive : Left Hand Drive"};
    } else if (at(3, 'r') || (at(2, 'r') && at(1, 'r'))) {
        f.drive = ModelFinding{"R", "Drive : Right Hand Drive"};
    }
    if (at(1, 'r') || at(2, 'r')) {
        f.engine = ModelFinding{"R", "Engine : VG30DE"};
    }
    f.roof =
        at(1, 'k') ? ModelFinding{"K", "Roof : T-Bar Roof"} : ModelFinding{"", "Roof : Standard"};
    return f;
}

// ---- Random texts -----------------------------------------------------------------------

// Pieces the random texts are built from: the letters the rules look for in both cases,
// other letters and digits, blanks, non-ASCII characters (some of them look-alikes whose
// Unicode case folding gives an ASCII letter) and byte sequences that are not well-formed.
const std::vector<std::string> pieces = {
    "k",
    "K",
    "r",
    "R",
    "l",
    "L",
    "g",
    "G",
    "j",
    "J",
    "a",
    "A",
    "s",
    "S",
    "u",
    "U",
    "v",
    "V",
    "n",
    "N",
    "x",
    "X",
    "z",
    "Z",
    "c",
    "C",
    "h",
    "H",
    "m",
    "p",
    "t",
    "w",
    "y",
    "o",
    "q",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "9",
    " ",
    " ",
    "-",
    "\xC3\xA9",         // é
    "\xC3\x89",         // É
    "\xE2\x84\xAA",     // Kelvin sign
    "\xC5\xBF",         // long s
    "\xC4\xB1",         // dotless i
    "\xEF\xBC\xAC",     // fullwidth L
    "\xF0\x9F\x98\x80", // emoji
    "\xC3",             // lead byte alone (or completed by the next piece)
    "\x80",             // continuation byte
    "\xE2\x82",         // truncated
    "\xED\xA0\x80",     // surrogate
    "\xC0\xAF",         // overlong
    "\xF4\x90\x80\x80", // above U+10FFFF
};

class RandomText {
public:
    explicit RandomText(std::uint32_t seed) : rng_(seed) {}

    std::size_t below(std::size_t n) { return static_cast<std::size_t>(rng_() % n); }

    std::string random_piece() { return pieces[below(pieces.size())]; }

    // A text of 0 to 25 random pieces.
    std::string noise() {
        std::string s;
        for (std::size_t n = below(26); n > 0; --n) {
            s += random_piece();
        }
        return s;
    }

    // A plausible code with a few random changes: characters replaced, dropped or added,
    // case flipped.
    std::string mutate(std::string_view base) {
        std::vector<std::string> chars;
        for (char c : base) {
            chars.emplace_back(1, c);
        }
        for (std::size_t n = below(5); n > 0; --n) {
            const std::size_t where = below(chars.size() + 1);
            switch (below(4)) {
            case 0:
                if (where < chars.size()) {
                    chars[where] = random_piece();
                }
                break;
            case 1:
                if (where < chars.size()) {
                    chars.erase(chars.begin() + static_cast<std::ptrdiff_t>(where));
                }
                break;
            case 2:
                chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(where), random_piece());
                break;
            default:
                for (std::string& c : chars) {
                    if (c.size() == 1 && below(2) == 0) {
                        c[0] = static_cast<char>(
                            c[0] ^ 0x20 * ((c[0] | 0x20) >= 'a' && (c[0] | 0x20) <= 'z'));
                    }
                }
            }
        }
        std::string s;
        for (std::size_t i = 0; i < chars.size() && i < 25; ++i) {
            s += chars[i];
        }
        return s;
    }

private:
    std::mt19937 rng_;
};

constexpr int rounds = 40000;

// A key for one row's outcome, to make sure the random texts reach every outcome.
std::string outcome(const char* row, const std::optional<ModelFinding>& f) {
    return std::string(row) + (f ? ": " + f->cell + " " + f->line : ": none");
}

TEST(Differential, ModelNumberAgreesWithReference) {
    RandomText random(20240611);
    const std::vector<std::string> bases = {"KRLGZ32JASU", "RLZ32JSU", "RRGZ32JASU", "KRLZ32JV",
                                            "KRRGZ32JAN",  "RLZ32JV",  "KRLGZ32JSV", "RRZ32JN"};
    std::set<std::string> reached;
    for (int i = 0; i < rounds; ++i) {
        const std::string text =
            (i % 2 == 0) ? random.noise() : random.mutate(bases[random.below(bases.size())]);
        const ModelFindings got = platewise::decode_model_number(text);
        const ModelFindings want = reference_model(text);
        const std::pair<const char*, std::optional<ModelFinding> ModelFindings::*> rows[] = {
            {"roof", &ModelFindings::roof},
            {"engine", &ModelFindings::engine},
            {"drive", &ModelFindings::drive},
            {"seats", &ModelFindings::seats},
            {"trim", &ModelFindings::trim},
            {"transmission", &ModelFindings::transmission},
            {"engine type", &ModelFindings::engine_type},
            {"country", &ModelFindings::country},
        };
        for (const auto& [name, row] : rows) {
            ASSERT_EQ(got.*row, want.*row) << name << " of \"" << text << '"';
            reached.insert(outcome(name, want.*row));
        }
    }
    // roof 2, engine 2, drive 3, seats 3, trim 3, transmission 3, engine type 3, country 4.
    EXPECT_EQ(reached.size(), 23u);
}

TEST(Differential, VinAgreesWithReference) {
    RandomText random(19900101);
    const std::vector<std::string> bases = {"JN1RZ24S0LX000001", "JN1CZ26H5MX123456",
                                            "JN1RZ27A7NX987654", "JN1CZ24AXPX00A01B",
                                            "JN1RZ26S2YX555555"};
    std::set<std::string> reached;
    for (int i = 0; i < rounds; ++i) {
        const std::string vin =
            (i % 3 == 0) ? random.noise() : random.mutate(bases[random.below(bases.size())]);
        const auto pieces = platewise::cut_vin(vin);
        ASSERT_EQ(pieces, reference_cut(vin)) << vin;
        for (int field = 1; field <= 10; ++field) {
            const std::string& cell = pieces[static_cast<std::size_t>(field - 1)];
            const auto want = reference_decode_cell(field, cell, vin);
            ASSERT_EQ(platewise::decode_vin_cell(field, cell, vin), want)
                << "field " << field << " of \"" << vin << '"';
            if (want) {
                reached.insert(field == 10 ? "serial" : *want);
            }
        }
        // The whole VIN at once gives the same pieces and lines.
        const platewise::DecodedVin whole = platewise::decode_vin(vin);
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            ASSERT_EQ(whole.pieces[k], pieces[k]) << "piece " << k + 1 << " of \"" << vin << '"';
            const auto line = whole.lines[k] ? std::optional(platewise::to_string(*whole.lines[k]))
                                             : std::nullopt;
            ASSERT_EQ(line, reference_decode_cell(static_cast<int>(k + 1), pieces[k], vin))
                << "whole VIN, field " << k + 1 << " of \"" << vin << '"';
        }
        // The serial cell need not be the piece of this VIN: try a case-flipped or a random one.
        const std::string other = (i % 2 == 0) ? random.mutate(pieces[9]) : random.noise();
        ASSERT_EQ(platewise::decode_vin_cell(10, other, vin), reference_decode_cell(10, other, vin))
            << "serial \"" << other << "\" of \"" << vin << '"';
    }
    // Every code of every table, and the serial line.
    EXPECT_EQ(reached.size(), reference_codes().size() + 1);
}

} // namespace
