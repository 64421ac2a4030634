/*
 * Writes out the Output buffer: drain() hands the held bytes to the collecting string or to
 * write_all, which keeps calling write until the descriptor has taken them all. The first failure
 * is kept in error_. After it, drain() only empties the buffer, so callers can go on appending and
 * learn of the failure from failed() or flush().
 */
#include "cli/output.hpp"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace platewise::cli {

namespace {

// Writes all of `data`, going on after partial writes and interruptions; the errno value
// of a failure, or 0.
int write_all(int file_descriptor, const char* data, std::size_t size) {
    while (size > 0) {
#ifdef _WIN32
        const unsigned int part =
            size > 0x40000000u ? 0x40000000u : static_cast<unsigned int>(size);
        const int written = _write(file_descriptor, data, part);
#else
        const ssize_t written = write(file_descriptor, data, size);
#endif
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno != 0 ? errno : EIO;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

} // namespace

Output::Output(int file_descriptor)
    : buffer_(new char[capacity]), file_descriptor_(file_descriptor) {}

Output::Output(std::string& collected) : buffer_(new char[capacity]), collected_(&collected) {}

void Output::append_in_parts(std::string_view text) {
    while (!text.empty()) {
        // Drains only when full: 100 KiB into an empty buffer sends 64 KiB and leaves 36 KiB held.
        if (size_ == capacity) {
            drain();
        }
        const std::size_t part = std::min(text.size(), capacity - size_);
        std::memcpy(buffer_.get() + size_, text.data(), part);
        size_ += part;
        text.remove_prefix(part);
    }
}

void Output::drain() {
    if (error_ == 0) {
        if (collected_ != nullptr) {
            collected_->append(buffer_.get(), size_);
        } else {
            error_ = write_all(file_descriptor_, buffer_.get(), size_);
        }
    }
    // Emptied even after a failure, so appends never overrun the buffer.
    size_ = 0;
}

bool Output::flush() {
    drain();
    return error_ == 0;
}

} // namespace platewise::cli
