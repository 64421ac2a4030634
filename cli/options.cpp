/*
 * Turns the arguments into an Options value in one pass: options set the format or action, the
 * first non-option argument may pick the kind, and the rest become codes. The first usage error
 * ends the scan and is returned as it stands. Codes are views of the arguments, so those must
 * outlive the Options. The help, usage and version texts are also built here.
 */
#include "cli/options.hpp"

#include "cli/version.hpp"

namespace platewise::cli {

namespace {

void set_format(Options& options, OutputFormat format) {
    // Text is the start value and no option sets it, so any other format means one was given
    // before; repeating the same one is allowed.
    if (options.format != OutputFormat::text && options.format != format) {
        options.action = Options::Action::usage_error;
        options.error = "--json and --csv cannot be used together";
        return;
    }
    options.format = format;
}

} // namespace

Options read_options(std::span<const std::string_view> arguments) {
    Options options;
    bool options_ended = false;
    bool kind_possible = true;
    for (const std::string_view argument : arguments) {
        // A lone '-' has size 1, so it is a code; after '--' every argument is a code, '--json'
        // included.
        if (!options_ended && argument.size() > 1 && argument[0] == '-') {
            if (argument == "--") {
                options_ended = true;
            } else if (argument == "--json") {
                set_format(options, OutputFormat::json);
            } else if (argument == "--csv") {
                set_format(options, OutputFormat::csv);
            } else if (argument == "--help" || argument == "-h") {
                // Help and version only replace decode, so the first given wins: '--version
                // --help' shows the version, yet a later bad option still gives a usage error.
                if (options.action == Options::Action::decode) {
                    options.action = Options::Action::show_help;
                }
            } else if (argument == "--version") {
                if (options.action == Options::Action::decode) {
                    options.action = Options::Action::show_version;
                }
            } else {
                options.action = Options::Action::usage_error;
                options.error = "unknown option '" + std::string(argument) + "'";
            }
            if (options.action == Options::Action::usage_error) {
                return options;
            }
            continue;
        }
        // Only the first non-option argument before '--' can pick the kind, and options in between
        // do not end that chance. So '--json vin X' decodes X as a VIN, while 'X vin' decodes both
        // as codes.
        if (kind_possible && !options_ended && (argument == "vin" || argument == "model")) {
            options.choice = argument == "vin" ? KindChoice::vin : KindChoice::model_number;
            kind_possible = false;
            continue;
        }
        kind_possible = false;
        options.codes.push_back(argument);
    }
    return options;
}

std::string_view usage_line() {
    return "Usage: platewise-decode [--json | --csv] [vin | model] [CODE...]\n";
}

std::string_view help_text() {
    return R"(Usage: platewise-decode [--json | --csv] [vin | model] [CODE...]
Decodes the VIN or model number of a 1990-1996 Nissan 300ZX (Z32) by the rules of
the Platewise window, and checks the check digit of a VIN.

Decodes the CODEs given, or else each line of standard input as one code (only the
line ending, \n or \r\n, is removed). Codes are taken as typed: nothing is trimmed
or upper-cased.

  vin          decode every code as a VIN
  model        decode every code as a model number
               (without either: a code of 12 or more characters is a VIN, a
               shorter one a model number)
  --json       write one JSON object per line
  --csv        write CSV (RFC 4180) with a header row, one row per code
  -h, --help   show this help and exit
  --version    show the version and exit
  --           end of options: every argument after it is a code

The text output shows one block per code, as the window shows it, and for a VIN
the check digit verdict: "matches", "computed D, does not match", or "cannot be
computed". The verdict is advice only; it changes no decoded line.

Bytes that are not UTF-8 and control characters are written \xNN, and a
backslash \\, in every format.

Exit status: 0 when every code was decoded (whatever the verdicts), 1 when
standard input cannot be read or the output cannot be written, 2 for a usage
error.
)";
}

std::string version_text() {
    return std::string(program_name) + " " + std::string(release_version) + "\n";
}

} // namespace platewise::cli
