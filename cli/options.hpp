#pragma once

// The command line:
//   platewise-decode [--json | --csv] [vin | model] [CODE...]
// Options may stand anywhere before "--"; the first argument that is not an option may be
// "vin" or "model", and every other argument, and everything after "--", is a code.

#include "cli/decoded_code.hpp"
#include "cli/writer.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platewise::cli {

struct Options {
    enum class Action {
        decode,
        show_help,
        show_version,
        usage_error,
    };
    Action action = Action::decode;
    OutputFormat format = OutputFormat::text;
    KindChoice choice = KindChoice::by_length;
    std::vector<std::string_view> codes; // none: read standard input
    std::string error;                   // for a usage error
};

// `arguments` without the program's name.
Options read_options(std::span<const std::string_view> arguments);

inline constexpr std::string_view program_name = "platewise-decode";

// "Usage: platewise-decode [--json | --csv] [vin | model] [CODE...]" and a newline.
std::string_view usage_line();
// The whole --help text.
std::string_view help_text();
// "platewise-decode 2.3.0" and a newline.
std::string version_text();

} // namespace platewise::cli
