// Fuzzes platewise-decode's input reader and output writers with arbitrary bytes. The
// first byte chooses the format, the rules and how many bytes each read hands over; the
// rest is standard input. Besides "no crash, no undefined behaviour", every input must keep
// these promises:
//   - the output is valid UTF-8, with no control character but the line breaks;
//   - JSON: one line per input line, each a JSON object whose "line" counts up from 1;
//   - CSV: a header and one record per input line (RFC 4180), every record as wide as the
//     header, and the input column read back gives the line's kept bytes;
//   - text: one block per input line;
//   - the same input read in parts of another size gives the same output.

#include "checks.hpp"
#include "cli/decoded_code.hpp"
#include "cli/line_reader.hpp"
#include "cli/output.hpp"
#include "cli/shown_text.hpp"
#include "cli/writer.hpp"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace platewise::cli;
using platewise::fuzz::require;
using platewise::fuzz::valid_utf8;

std::string decode_all(std::string_view input, OutputFormat format, KindChoice choice,
                       std::size_t part) {
    std::string written;
    Output output(written);
    const auto writer = make_writer(format, choice, output);
    writer->begin();
    MemorySource source(input, part);
    LineReader reader(source);
    InputLine line;
    while (reader.next(line)) {
        writer->write(decode_code(line.number, line.kept, line.bytes, choice));
    }
    output.flush();
    return written;
}

// The lines of the input as the reader must see them: split at each newline, one carriage
// return before it removed, a last line without a newline kept whole.
std::vector<std::string_view> expected_lines(std::string_view input) {
    std::vector<std::string_view> lines;
    while (!input.empty()) {
        const std::size_t newline = input.find('\n');
        if (newline == std::string_view::npos) {
            lines.push_back(input);
            break;
        }
        std::string_view line = input.substr(0, newline);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        input.remove_prefix(newline + 1);
    }
    return lines;
}

std::vector<std::string_view> split_lines(std::string_view text, std::string_view end) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t at = text.find(end);
        require(at != std::string_view::npos, "every output line ends with its line break");
        lines.push_back(text.substr(0, at));
        text.remove_prefix(at + end.size());
    }
    return lines;
}

// A small JSON reader of our own: true when `text` is exactly one JSON value.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    bool one_value() { return value() && (skip_blanks(), at_ == text_.size()); }

private:
    void skip_blanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }
    bool take(char c) {
        skip_blanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool word(std::string_view w) {
        skip_blanks();
        if (text_.substr(at_, w.size()) == w) {
            at_ += w.size();
            return true;
        }
        return false;
    }
    bool string() {
        if (!take('"')) {
            return false;
        }
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"') {
                return true;
            }
            if (c < 0x20) {
                return false;
            }
            if (c == '\\') {
                if (at_ >= text_.size()) {
                    return false;
                }
                const char e = text_[at_++];
                if (e == 'u') {
                    for (int i = 0; i < 4; ++i) {
                        if (at_ >= text_.size() ||
                            !std::isxdigit(static_cast<unsigned char>(text_[at_++]))) {
                            return false;
                        }
                    }
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return false;
                }
            }
        }
        return false;
    }
    bool number() {
        skip_blanks();
        const std::size_t start = at_;
        take('-');
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            ++at_;
        }
        return at_ > start;
    }
    bool value() {
        skip_blanks();
        if (at_ >= text_.size() || ++depth_ > 32) {
            return false;
        }
        bool ok = false;
        switch (text_[at_]) {
        case '{':
            ok = members('}', true);
            break;
        case '[':
            ok = members(']', false);
            break;
        case '"':
            ok = string();
            break;
        case 't':
            ok = word("true");
            break;
        case 'f':
            ok = word("false");
            break;
        case 'n':
            ok = word("null");
            break;
        default:
            ok = number();
            break;
        }
        --depth_;
        return ok;
    }
    bool members(char close, bool named) {
        ++at_;
        if (take(close)) {
            return true;
        }
        do {
            if (named && !(string() && take(':'))) {
                return false;
            }
            if (!value()) {
                return false;
            }
        } while (take(','));
        return take(close);
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

// RFC 4180 records of `text`, each a list of fields; false when it is not RFC 4180.
bool read_csv(std::string_view text, std::vector<std::vector<std::string>>& records) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::vector<std::string> record;
        for (;;) {
            std::string field;
            if (at < text.size() && text[at] == '"') {
                ++at;
                for (;;) {
                    if (at >= text.size()) {
                        return false;
                    }
                    if (text[at] == '"') {
                        if (at + 1 < text.size() && text[at + 1] == '"') {
                            field.push_back('"');
                            at += 2;
                            continue;
                        }
                        ++at;
                        break;
                    }
                    field.push_back(text[at++]);
                }
            } else {
                while (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '"') {
                    field.push_back(text[at++]);
                }
            }
            record.push_back(field);
            if (at < text.size() && text[at] == ',') {
                ++at;
                continue;
            }
            if (text.substr(at, 2) == "\r\n") {
                at += 2;
                break;
            }
            return false;
        }
        records.push_back(record);
    }
    return true;
}

void check_utf8_without_controls(std::string_view written) {
    require(valid_utf8(written), "the output is valid UTF-8");
    for (const char c : written) {
        const auto byte = static_cast<unsigned char>(c);
        require(byte >= 0x20 || c == '\n' || c == '\r', "no control character but line breaks");
        require(byte != 0x7F, "no DEL");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto format = static_cast<OutputFormat>(data[0] % 3);
    const auto choice = static_cast<KindChoice>((data[0] / 3) % 3);
    const std::size_t part = 1 + (data[0] / 9) % 29;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::string written = decode_all(input, format, choice, part);
    require(decode_all(input, format, choice, LineReader::chunk_size) == written,
            "the parts the input arrives in change nothing");
    check_utf8_without_controls(written);
    const std::vector<std::string_view> lines = expected_lines(input);

    switch (format) {
    case OutputFormat::json: {
        const std::vector<std::string_view> objects = split_lines(written, "\n");
        require(objects.size() == lines.size(), "one JSON object per line");
        for (std::size_t i = 0; i < objects.size(); ++i) {
            require(JsonReader(objects[i]).one_value(), "each line is one JSON value");
            const std::string start = "{\"line\":" + std::to_string(i + 1) + ",";
            require(objects[i].substr(0, start.size()) == start, "lines count up from 1");
        }
        break;
    }
    case OutputFormat::csv: {
        std::vector<std::vector<std::string>> records;
        require(read_csv(written, records), "the output is RFC 4180");
        require(records.size() == lines.size() + 1, "a header and one record per line");
        std::string back;
        for (std::size_t i = 1; i < records.size(); ++i) {
            require(records[i].size() == records[0].size(), "records as wide as the header");
            require(read_shown_text(records[i][2], back), "the input column is a shown text");
            require(back == lines[i - 1].substr(0, kept_bytes),
                    "the input column gives back the line's kept bytes");
        }
        break;
    }
    case OutputFormat::text: {
        // Blocks are apart by one empty line; a VIN's has a heading, ten rows and the
        // verdict, a model number's a heading and eight rows.
        std::size_t blocks = 0;
        std::size_t block_lines = 0;
        bool vin = false;
        const auto end_block = [&] {
            require(block_lines == (vin ? 12u : 9u), "a block holds its kind's lines");
            ++blocks;
        };
        for (const std::string_view line : split_lines(written, "\n")) {
            if (line.empty()) {
                end_block();
                block_lines = 0;
                continue;
            }
            if (block_lines++ == 0) {
                vin = line.starts_with("VIN ");
                require(vin || line.starts_with("Model number "), "a block names its kind");
            }
        }
        if (!written.empty()) {
            end_block();
        }
        require(blocks == lines.size(), "one block per line");
        break;
    }
    }
    return 0;
}
