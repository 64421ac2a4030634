#pragma once

// Reads input one line at a time in memory of fixed size, however long the input or its
// lines. Only the line ending, "\n" or "\r\n", is removed; every other byte, NUL included,
// belongs to the line, and a last line without a newline is a line too.
//
// Of each line the reader keeps the first `kept_bytes` bytes and counts the rest. The
// decoding rules read at most 17 characters (68 bytes), so that is enough to decode any
// line exactly; a longer line is shown by its kept bytes.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace platewise::cli {

inline constexpr std::size_t kept_bytes = 256;

// Where the bytes come from.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to `size` bytes into `buffer`: how many, 0 at the end of the input or on an
    // error.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
    // The errno value of a failed read; 0 while none has failed.
    virtual int error() const = 0;
};

// A file descriptor, such as standard input. `before_waiting` runs before each read that
// may wait for more input, so that output of what was read so far can be written out.
class FileSource : public ByteSource {
public:
    FileSource(int file_descriptor, std::function<void()> before_waiting);
    std::size_t read(char* buffer, std::size_t size) override;
    int error() const override { return error_; }

private:
    int file_descriptor_;
    std::function<void()> before_waiting_;
    int error_ = 0;
};

// Bytes in memory, handed out at most `part` at a time (tests and fuzzing use small parts
// to reach every way a line can fall across reads).
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes, std::size_t part = SIZE_MAX)
        : bytes_(bytes), part_(part == 0 ? 1 : part) {}
    std::size_t read(char* buffer, std::size_t size) override;
    int error() const override { return 0; }

private:
    std::string_view bytes_;
    std::size_t part_;
};

struct InputLine {
    std::uint64_t number = 0; // 1 for the first line
    std::string_view kept;    // the first kept_bytes bytes of the line, or all of it
    std::uint64_t bytes = 0;  // the line's length, without its line ending
};

class LineReader {
public:
    static constexpr std::size_t chunk_size = 64 * 1024;

    explicit LineReader(ByteSource& source);

    // The next line; false at the end of the input or when it could not be read (see
    // error()). `line.kept` stays valid until the next call.
    bool next(InputLine& line);

    // The errno value when the input could not be read; 0 otherwise.
    int error() const { return source_.error(); }

private:
    void take(const char* bytes, std::size_t size);

    ByteSource& source_;
    std::unique_ptr<char[]> chunk_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    std::uint64_t number_ = 0;

    // The line being read.
    char kept_[kept_bytes];
    std::size_t kept_size_ = 0;
    std::uint64_t bytes_ = 0;
    bool ends_with_return_ = false;
};

} // namespace platewise::cli
