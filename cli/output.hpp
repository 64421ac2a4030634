#pragma once

// Buffered output to a file descriptor (standard output) or into a string (tests, fuzzing).
// It holds at most `capacity` bytes, so the program's memory does not grow with its output.
// After a failed write it writes nothing more and keeps the error.

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace platewise::cli {

class Output {
public:
    static constexpr std::size_t capacity = 64 * 1024;

    explicit Output(int file_descriptor);
    explicit Output(std::string& collected);

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void append(std::string_view text) {
        if (text.empty()) {
            return; // it may hold no address, which memcpy must not get
        }
        if (text.size() <= capacity - size_) {
            std::memcpy(buffer_.get() + size_, text.data(), text.size());
            size_ += text.size();
        } else {
            append_in_parts(text);
        }
    }

    void put(char c) {
        if (size_ == capacity) {
            drain();
        }
        buffer_[size_++] = c;
    }

    // Room for `size` (at most `capacity`) bytes, written straight into the buffer; then
    // advance() by as many as were written.
    char* space(std::size_t size) {
        if (size > capacity - size_) {
            drain();
        }
        return buffer_.get() + size_;
    }
    void advance(std::size_t size) { size_ += size; }

    // Writes out everything held. False when a write has failed, now or before.
    bool flush();

    bool failed() const { return error_ != 0; }
    // The errno value of the failed write; 0 while none has failed.
    int error() const { return error_; }

private:
    void append_in_parts(std::string_view text);
    void drain();

    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    int file_descriptor_ = -1;
    std::string* collected_ = nullptr;
    int error_ = 0;
};

} // namespace platewise::cli
