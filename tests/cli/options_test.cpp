/*
 * Runs read_options over argument lists and checks the action, plus the format, the rule choice
 * and the codes whenever the result is not a usage error. The cases fix the rules: only the first
 * argument may be vin or model, everything after -- is a code, repeating one format is allowed but
 * mixing two is an error, and an unknown option wins over --help.
 */
#include "cli/options.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace platewise::cli;
using Action = Options::Action;

struct OptionsCase {
    std::vector<std::string_view> arguments;
    Action action;
    OutputFormat format;
    KindChoice choice;
    std::vector<std::string_view> codes;
};

std::ostream& operator<<(std::ostream& out, const OptionsCase& c) {
    for (const std::string_view argument : c.arguments) {
        out << '[' << argument << ']';
    }
    return out;
}

class CommandLine : public testing::TestWithParam<OptionsCase> {};

TEST_P(CommandLine, Reads) {
    const OptionsCase& c = GetParam();
    const Options options = read_options(c.arguments);
    EXPECT_EQ(options.action, c.action);
    // A usage error is checked only for having a message; its other fields are left unchecked.
    if (c.action == Action::usage_error) {
        EXPECT_FALSE(options.error.empty());
        return;
    }
    EXPECT_EQ(options.format, c.format);
    EXPECT_EQ(options.choice, c.choice);
    EXPECT_EQ(options.codes, c.codes);
}

// Short names keep each table row on a line or two.
constexpr auto text = OutputFormat::text;
constexpr auto json = OutputFormat::json;
constexpr auto csv = OutputFormat::csv;
constexpr auto by_length = KindChoice::by_length;

// Worked cases: {"x", "-h"} shows help yet still records x as a code, "-j" is a usage error, and a
// lone "-" or an empty argument is kept as a code.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(
        OptionsCase{{}, Action::decode, text, by_length, {}},
        OptionsCase{{"JN1RZ24S0LX000001", "KRLGZ32JASU"},
                    Action::decode,
                    text,
                    by_length,
                    {"JN1RZ24S0LX000001", "KRLGZ32JASU"}},
        OptionsCase{{"--json", "vin"}, Action::decode, json, KindChoice::vin, {}},
        OptionsCase{{"model", "--csv", "RLZ32JSU"},
                    Action::decode,
                    csv,
                    KindChoice::model_number,
                    {"RLZ32JSU"}},
        // Only the first word may choose the rules; later, "vin" is a code.
        OptionsCase{{"vin", "model"}, Action::decode, text, KindChoice::vin, {"model"}},
        OptionsCase{{"X", "vin"}, Action::decode, text, by_length, {"X", "vin"}},
        // After "--" everything is a code: options, the words, a lone "-".
        OptionsCase{
            {"--", "vin", "--json", "-"}, Action::decode, text, by_length, {"vin", "--json", "-"}},
        OptionsCase{{"-", ""}, Action::decode, text, by_length, {"-", ""}},
        OptionsCase{{"--json", "--json"}, Action::decode, json, by_length, {}},
        OptionsCase{{"--help", "--bogus"}, Action::usage_error, text, by_length, {}},
        OptionsCase{{"x", "-h"}, Action::show_help, text, by_length, {"x"}},
        OptionsCase{{"--version"}, Action::show_version, text, by_length, {}},
        OptionsCase{{"--json", "--csv"}, Action::usage_error, text, by_length, {}},
        OptionsCase{{"-j"}, Action::usage_error, text, by_length, {}}));

TEST(CommandLine, VersionFromTheProject) {
    // Name, version and the trailing newline must match exactly.
    EXPECT_EQ(version_text(), "platewise-decode 2.3.0\n");
}

} // namespace
