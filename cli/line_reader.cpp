/*
 * Splits a byte stream into lines with one fixed 64 KiB chunk and a 256-byte line buffer. next()
 * refills the chunk from the ByteSource when it is used up. A line lying wholly in the chunk is
 * returned as a view into it, and a line that crosses reads is copied into kept_ through take().
 * Each call resets the per-line state, so the previous line's view is not to be used after it.
 */
#include "cli/line_reader.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace platewise::cli {

FileSource::FileSource(int file_descriptor, std::function<void()> before_waiting)
    : file_descriptor_(file_descriptor), before_waiting_(std::move(before_waiting)) {}

std::size_t FileSource::read(char* buffer, std::size_t size) {
    // A failed read stays failed: later calls return 0 without running the hook or reading again.
    if (error_ != 0) {
        return 0;
    }
    if (before_waiting_) {
        before_waiting_();
    }
    for (;;) {
#ifdef _WIN32
        const unsigned int part =
            size > 0x40000000u ? 0x40000000u : static_cast<unsigned int>(size);
        const int got = _read(file_descriptor_, buffer, part);
#else
        const ssize_t got = ::read(file_descriptor_, buffer, size);
#endif
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        // EINTR retries; any other failure is kept, as EIO if errno is 0, and looks like the end
        // of input to the caller.
        if (errno != EINTR) {
            error_ = errno != 0 ? errno : EIO;
            return 0;
        }
    }
}

std::size_t MemorySource::read(char* buffer, std::size_t size) {
    const std::size_t count = std::min({size, part_, bytes_.size()});
    if (count == 0) {
        return 0;
    }
    std::memcpy(buffer, bytes_.data(), count);
    bytes_.remove_prefix(count);
    return count;
}

LineReader::LineReader(ByteSource& source) : source_(source), chunk_(new char[chunk_size]) {}

void LineReader::take(const char* bytes, std::size_t size) {
    if (size == 0) {
        return;
    }
    // Bytes past kept_bytes are only counted: with 250 kept and 20 arriving, 6 are copied and
    // bytes_ grows by 20.
    const std::size_t copied = std::min(size, kept_bytes - kept_size_);
    std::memcpy(kept_ + kept_size_, bytes, copied);
    kept_size_ += copied;
    bytes_ += size;
    ends_with_return_ = bytes[size - 1] == '\r';
}

bool LineReader::next(InputLine& line) {
    kept_size_ = 0;
    bytes_ = 0;
    ends_with_return_ = false;
    for (;;) {
        if (at_ == end_) {
            if (!ended_) {
                at_ = 0;
                end_ = source_.read(chunk_.get(), chunk_size);
                ended_ = end_ == 0;
                continue;
            }
            // An input ending in a newline yields no extra empty line, since nothing was gathered
            // after it.
            if (bytes_ == 0) {
                return false;
            }
            // The last line, without a newline: nothing is removed.
            line = InputLine{++number_, std::string_view(kept_, kept_size_), bytes_};
            return true;
        }
        const char* start = chunk_.get() + at_;
        const std::size_t available = end_ - at_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', available));
        if (newline == nullptr) {
            take(start, available);
            at_ = end_;
            continue;
        }
        const auto length = static_cast<std::size_t>(newline - start);
        at_ += length + 1;
        if (bytes_ == 0) {
            // The whole line lies in this chunk: it is kept where it stands.
            std::size_t size = length;
            if (size > 0 && start[size - 1] == '\r') {
                --size;
            }
            line = InputLine{++number_, std::string_view(start, std::min(size, kept_bytes)), size};
            return true;
        }
        take(start, length);
        // A '\r' that ended the gathered bytes is the line ending, even when it came in an earlier
        // chunk and this piece is empty: a 10-byte line ending in it gives 9 bytes kept and
        // counted.
        if (ends_with_return_) {
            --bytes_;
            kept_size_ = static_cast<std::size_t>(std::min<std::uint64_t>(kept_size_, bytes_));
        }
        line = InputLine{++number_, std::string_view(kept_, kept_size_), bytes_};
        return true;
    }
}

} // namespace platewise::cli
