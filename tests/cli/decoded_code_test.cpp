// The program decodes as the main window does: the same cells and description lines, bare
// captions included, for the same typed text; and it allocates nothing while decoding.

#include "../screens/fake_main_window.hpp"
#include "allocation_counter.hpp"
#include "cli/decoded_code.hpp"
#include "decoding/model_number.hpp"
#include "decoding/vin.hpp"
#include "screens/lookups.hpp"
#include "screens/result_rows.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using namespace platewise;
using namespace platewise::cli;

// The description line the program shows for a row.
std::string shown_line(const DecodedRow& row) {
    return row.decoded ? std::string(row.line) + std::string(row.echoed)
                       : std::string(row.field) + std::string(caption_colon);
}

TEST(DecodedCode, BareCaptionsAreTheWindows) {
    for (std::size_t row = 0; row < vin_rows.size(); ++row) {
        EXPECT_EQ(std::string(field_name(CodeKind::vin, row)) + std::string(caption_colon),
                  vin_rows[row].bare_caption);
    }
    for (std::size_t row = 0; row < model_rows.size(); ++row) {
        EXPECT_EQ(std::string(field_name(CodeKind::model_number, row)) + std::string(caption_colon),
                  model_rows[row].row.bare_caption);
        EXPECT_EQ(model_row_names[row].finding, model_rows[row].finding);
    }
}

// Random typed texts, ASCII (the stand-in window reads bytes as characters), near the
// codes the rules know and far from them.
class TypedTexts {
public:
    explicit TypedTexts(unsigned seed) : random_(seed) {}

    std::string next(const std::string& base) {
        static constexpr std::string_view alphabet =
            "JNjn1RrCcZz2467SsAaHhXx0359LlMmPpTtYyKkGgUuVv -";
        std::string text = base;
        const auto pick = [&](std::size_t n) {
            return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
        };
        for (std::size_t edits = pick(4); edits > 0; --edits) {
            const char c = alphabet[pick(alphabet.size())];
            switch (pick(3)) {
            case 0:
                if (!text.empty()) {
                    text[pick(text.size())] = c;
                }
                break;
            case 1:
                text.insert(text.begin() + static_cast<long>(pick(text.size() + 1)), c);
                break;
            default:
                if (!text.empty()) {
                    text.erase(pick(text.size()), 1);
                }
                break;
            }
        }
        return text;
    }

private:
    std::mt19937 random_;
};

TEST(DecodedCode, VinRowsAreTheWindows) {
    TypedTexts typed(17);
    for (int i = 0; i < 3000; ++i) {
        const std::string vin = typed.next(i % 4 == 0 ? "JN1RZ2" : "JN1RZ24S0LX000001");
        platewise::testing::FakeMainWindow window;
        window.vin = vin;
        look_up_vin(window);
        const DecodedCode code = decode_code(1, vin, vin.size(), KindChoice::vin);
        ASSERT_EQ(code.row_count, 10u);
        for (std::size_t row = 0; row < 10; ++row) {
            ASSERT_EQ(code.rows[row].cell, window.vin_cells[row]) << vin << " row " << row;
            ASSERT_EQ(shown_line(code.rows[row]), window.vin_lines[row]) << vin << " row " << row;
        }
    }
}

TEST(DecodedCode, ModelRowsAreTheWindows) {
    TypedTexts typed(32);
    for (int i = 0; i < 3000; ++i) {
        const std::string model = typed.next(i % 2 == 0 ? "KRLGZ32JASU" : "RLZ32JSU");
        platewise::testing::FakeMainWindow window;
        window.model_number = model;
        look_up_model_number(window);
        const DecodedCode code = decode_code(1, model, model.size(), KindChoice::model_number);
        ASSERT_EQ(code.row_count, 8u);
        for (std::size_t row = 0; row < 8; ++row) {
            ASSERT_EQ(code.rows[row].cell, window.model_cells[row]) << model << " row " << row;
            ASSERT_EQ(shown_line(code.rows[row]), window.model_lines[row])
                << model << " row " << row;
        }
    }
}

// The window decodes a cell only when writing its piece changes it: a VIN too short to
// reach the serial leaves that row's bare caption, not the serial prefix alone.
TEST(DecodedCode, ShortVinKeepsTheSerialCaption) {
    const DecodedCode code = decode_code(1, "JN1RZ24S0LX", 11, KindChoice::vin);
    EXPECT_TRUE(code.rows[8].decoded);
    EXPECT_FALSE(code.rows[9].decoded);
    EXPECT_EQ(shown_line(code.rows[9]), "Vehicle Serial Number :");
}

struct KindCase {
    std::string code;
    std::uint64_t bytes;
    CodeKind kind;
};

// `count` times the two-byte letter é.
std::string e_acute(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += "\xC3\xA9";
    }
    return text;
}

class KindByLength : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindByLength, TwelveCharactersMakeAVin) {
    const KindCase& c = GetParam();
    EXPECT_EQ(kind_of(c.code, c.bytes, KindChoice::by_length), c.kind);
    EXPECT_EQ(kind_of(c.code, c.bytes, KindChoice::vin), CodeKind::vin);
    EXPECT_EQ(kind_of(c.code, c.bytes, KindChoice::model_number), CodeKind::model_number);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, KindByLength,
    ::testing::Values(KindCase{"", 0, CodeKind::model_number},
                      KindCase{"KRLGZ32JASU", 11, CodeKind::model_number},
                      KindCase{"KRLGZ32JASUX", 12, CodeKind::vin},
                      KindCase{"JN1RZ24S0LX000001", 17, CodeKind::vin},
                      // Characters, not bytes: eleven two-byte letters are 22 bytes.
                      KindCase{e_acute(11), 22, CodeKind::model_number},
                      KindCase{e_acute(12), 24, CodeKind::vin},
                      // Eleven bytes that are not UTF-8 are eleven characters.
                      KindCase{std::string(11, '\xFF'), 11, CodeKind::model_number},
                      // A code longer than what was kept of it.
                      KindCase{"KRL", 100000, CodeKind::vin}));

TEST(DecodedCode, DecodingAllocatesNothing) {
    const std::string vin = "JN1RZ24S0LX000001";
    const std::string model = "KRLGZ32JASU";
    const long before = platewise::testing::allocations_so_far();
    const DecodedCode decoded_vin = decode_code(1, vin, vin.size(), KindChoice::by_length);
    const DecodedCode decoded_model = decode_code(2, model, model.size(), KindChoice::by_length);
    EXPECT_EQ(platewise::testing::allocations_so_far(), before);
    EXPECT_EQ(decoded_vin.kind, CodeKind::vin);
    EXPECT_EQ(decoded_model.kind, CodeKind::model_number);
}

} // namespace
