#pragma once
// Output gathered in one large buffer and written with few system calls; the
// first write error is kept, and later output is dropped.

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace keyspell {

class OutputBuffer {
public:
    explicit OutputBuffer(int fd, size_t capacity = 1 << 15);
    // Whatever was finished is written out however the program ends.
    ~OutputBuffer() { flush(); }
    OutputBuffer(const OutputBuffer &) = delete;
    OutputBuffer &operator=(const OutputBuffer &) = delete;

    void append(std::string_view text)
    {
        if (text.size() > capacity_ - used_)
            drain();
        if (text.size() > capacity_ - used_) {
            writeAll(text.data(), text.size());
            return;
        }
        text.copy(buffer_.get() + used_, text.size());
        used_ += text.size();
    }
    // A line: `prefix` (often empty), `text` and a line feed, with room
    // made once for all three.
    void appendLine(std::string_view prefix, std::string_view text)
    {
        const size_t size = prefix.size() + text.size() + 1;
        if (size > capacity_ - used_) {
            append(prefix);
            append(text);
            append('\n');
            return;
        }
        char *to = buffer_.get() + used_;
        if (!prefix.empty()) {
            prefix.copy(to, prefix.size());
            to += prefix.size();
        }
        for (const char ch : text) // short: a call to copy them costs more
            *to++ = ch;
        *to = '\n';
        used_ += size;
    }
    // The same for a text at the start of `Room` readable bytes, as the
    // ranked results hand theirs over (RankedKeyspells::TextRoom): all of them
    // are copied at once, which costs less than copying the text's own bytes
    // one by one, and the line feed then follows the text.
    template <size_t Room>
    void appendLineFromRoom(std::string_view prefix, std::string_view text)
    {
        if (prefix.size() + Room + 1 > capacity_ - used_) {
            appendLine(prefix, text);
            return;
        }
        char *to = buffer_.get() + used_;
        if (!prefix.empty()) {
            prefix.copy(to, prefix.size());
            to += prefix.size();
        }
        std::memcpy(to, text.data(), Room);
        to[text.size()] = '\n';
        used_ += prefix.size() + text.size() + 1;
    }
    void append(char ch)
    {
        if (used_ == capacity_)
            drain();
        buffer_[used_++] = ch;
    }

    // Writes out what is buffered; answers false when any write has failed.
    bool flush();
    bool failed() const { return error_ != 0; }
    // The system's text for the first write error.
    std::string errorText() const;

private:
    void drain();
    void writeAll(const char *data, size_t size);

    int fd_;
    size_t capacity_;
    std::unique_ptr<char[]> buffer_; // left uninitialised: pages are touched only when used
    size_t used_ = 0;
    int error_ = 0;
};

} // namespace keyspell
