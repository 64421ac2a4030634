/*
 * Checks that LineReader splits MemorySource input into numbered lines the same way however the
 * bytes are handed out. Only a newline ends a line, and a return directly before that newline is
 * dropped with it; any other return stays in the line. Each line keeps at most its first
 * kept_bytes bytes, while bytes counts the whole line without its ending.
 */
#include "cli/line_reader.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using platewise::cli::InputLine;
using platewise::cli::kept_bytes;
using platewise::cli::LineReader;
using platewise::cli::MemorySource;

// One line as compared: its kept bytes and its full byte count, with == defaulted so whole vectors
// of lines compare in one expectation.
struct Line {
    std::string kept;
    std::uint64_t bytes;
    bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << '"' << line.kept << "\" (" << line.bytes << " bytes)";
}

// Reads all of `input`, handed out `part` bytes at a time; checks the line numbers.
std::vector<Line> read_all(const std::string& input, std::size_t part) {
    MemorySource source(input, part);
    LineReader reader(source);
    std::vector<Line> lines;
    InputLine line;
    while (reader.next(line)) {
        // Numbers start at 1 and rise by one with each line returned.
        EXPECT_EQ(line.number, lines.size() + 1);
        lines.push_back({std::string(line.kept), line.bytes});
    }
    // Once next returns false, error() must still be zero, which separates the end of the input
    // from a failed read.
    EXPECT_EQ(reader.error(), 0);
    return lines;
}

struct ReaderCase {
    const char* name;
    std::string input;
    std::vector<Line> lines;
};

std::ostream& operator<<(std::ostream& out, const ReaderCase& c) {
    return out << c.name;
}

const std::string long_line(300, 'J');

class ReadLines : public testing::TestWithParam<ReaderCase> {};

// The same lines whatever the reads the input arrives in.
TEST_P(ReadLines, RemovesOnlyTheLineEnding) {
    const ReaderCase& c = GetParam();
    // A part of 1 splits every CRLF across two reads, and the larger sizes put the split
    // elsewhere, so each case must give the same lines for all six sizes.
    for (const std::size_t part : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7},
                                   std::size_t{255}, LineReader::chunk_size}) {
        EXPECT_EQ(read_all(c.input, part), c.lines) << "read " << part << " bytes at a time";
    }
}

// Worked case: "J\rN\r\r\n" is one line of 4 bytes, since only the last return sits right before
// the newline; input that ends just after a newline yields no extra empty line.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ReadLines,
    testing::Values(
        ReaderCase{"empty", "", {}}, ReaderCase{"newlines", "JN1\nKRL\n", {{"JN1", 3}, {"KRL", 3}}},
        ReaderCase{"crlf", "JN1\r\nKRL\r\n", {{"JN1", 3}, {"KRL", 3}}},
        ReaderCase{"no final newline", "JN1\nKRL", {{"JN1", 3}, {"KRL", 3}}},
        // Without a newline there is no line ending to remove.
        ReaderCase{"return without newline", "JN1\r", {{"JN1\r", 4}}},
        ReaderCase{"return inside", "J\rN\r\r\n", {{"J\rN\r", 4}}},
        ReaderCase{"empty lines", "\n\r\n\n", {{"", 0}, {"", 0}, {"", 0}}},
        ReaderCase{"nul bytes",
                   std::string("\0J\0\n\0", 5),
                   {{std::string("\0J\0", 3), 3}, {std::string("\0", 1), 1}}},
        ReaderCase{"binary", "\xFF\xFE\r\n\x80", {{"\xFF\xFE", 2}, {"\x80", 1}}},
        // A long line keeps its first bytes and counts the rest.
        ReaderCase{"long line",
                   long_line + "\nKRL\n",
                   {{long_line.substr(0, kept_bytes), 300}, {"KRL", 3}}},
        ReaderCase{"long line crlf", long_line + "\r\n", {{long_line.substr(0, kept_bytes), 300}}},
        ReaderCase{"kept bytes and a return",
                   std::string(kept_bytes, 'X') + "\r\n",
                   {{std::string(kept_bytes, 'X'), kept_bytes}}},
        ReaderCase{"one more than kept, crlf",
                   std::string(kept_bytes + 1, 'X') + "\r\n",
                   {{std::string(kept_bytes, 'X'), kept_bytes + 1}}}));

// A line longer than many reads: held in fixed memory, counted to the byte.
TEST(ReadLines, LineLongerThanManyChunks) {
    const std::size_t size = 5 * LineReader::chunk_size + 3;
    // The first line is exactly size bytes, a 17-character VIN then x's, so with chunk_size reads
    // it spans six reads and its CRLF falls in the sixth; the second line has no newline.
    const std::string input = "JN1RZ24S0LX000001" + std::string(size - 17, 'x') + "\r\nKRLGZ32JASU";
    const std::vector<Line> lines = read_all(input, LineReader::chunk_size);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].bytes, size);
    EXPECT_EQ(lines[0].kept, input.substr(0, kept_bytes));
    EXPECT_EQ(lines[1], (Line{"KRLGZ32JASU", 11}));
}

} // namespace
