// platewise-decode: the decoding rules of the Platewise window for scripts, spreadsheets
// and terminals. See cli/options.cpp for the command line.

#include "cli/decoded_code.hpp"
#include "cli/line_reader.hpp"
#include "cli/options.hpp"
#include "cli/output.hpp"
#include "cli/writer.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using namespace platewise::cli;

constexpr int standard_input = 0;
constexpr int standard_output = 1;

// Check digit verdicts do not affect the status: both decoding paths return exit_decoded unless
// reading or writing fails.
constexpr int exit_decoded = 0;
constexpr int exit_cannot_read_or_write = 1;
constexpr int exit_usage_error = 2;

void say(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}

int report_write_failure(const Output& output) {
    say(std::string(program_name) +
        ": cannot write standard output: " + std::strerror(output.error()) + "\n");
    return exit_cannot_read_or_write;
}

int decode_stream(const Options& options, Output& output, Writer& writer) {
    // Flushes before each read that may block, so results for lines already read reach a pipe or
    // terminal before more input arrives.
    FileSource source(standard_input, [&output] { output.flush(); });
    LineReader reader(source);
    InputLine line;
    // Stops once a write has failed; a read error ends the loop like the end of input and is
    // reported after the flush.
    while (reader.next(line) && !output.failed()) {
        writer.write(decode_code(line.number, line.kept, line.bytes, options.choice));
    }
    // A write failure is checked first, so when both fail only it is named; the status is 1 either
    // way.
    if (!output.flush()) {
        return report_write_failure(output);
    }
    if (reader.error() != 0) {
        say(std::string(program_name) +
            ": cannot read standard input: " + std::strerror(reader.error()) + "\n");
        return exit_cannot_read_or_write;
    }
    return exit_decoded;
}

int run(const Options& options) {
    Output output(standard_output);
    const auto writer = make_writer(options.format, options.choice, output);
    writer->begin();
    if (options.codes.empty()) {
        return decode_stream(options, output, *writer);
    }
    std::uint64_t number = 0;
    // Command-line codes are numbered 1, 2, ... like input lines and cut to kept_bytes as
    // LineReader cuts lines, with the full length passed on: a 300-byte argument gives 256 kept
    // bytes and a length of 300.
    for (const std::string_view code : options.codes) {
        writer->write(
            decode_code(++number, code.substr(0, kept_bytes), code.size(), options.choice));
    }
    return output.flush() ? exit_decoded : report_write_failure(output);
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Bytes in and out as they are: no "\r\n" translation, no end at a Ctrl+Z.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::vector<std::string_view> arguments;
    // Views into argv, which lives for the whole run, so Options may keep them as codes.
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    const Options options = read_options(arguments);
    switch (options.action) {
    case Options::Action::show_help:
        std::fputs(help_text().data(), stdout);
        // Help and version go through stdio; a failed flush gives status 1.
        return std::fflush(stdout) == 0 ? exit_decoded : exit_cannot_read_or_write;
    case Options::Action::show_version:
        std::fputs(version_text().c_str(), stdout);
        return std::fflush(stdout) == 0 ? exit_decoded : exit_cannot_read_or_write;
    case Options::Action::usage_error:
        say(std::string(program_name) + ": " + options.error + "\n");
        say(usage_line());
        say("Try 'platewise-decode --help' for more.\n");
        return exit_usage_error;
    case Options::Action::decode:
        break;
    }
    return run(options);
}
