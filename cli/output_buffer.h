#pragma once
// Output gathered in one large buffer and written with few system calls; the
// first write error is kept, and later output is dropped.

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
    // Room to write many short lines in place, without a call for each: the
    // free part of the buffer, from room(bytes), made at least `bytes` long
    // (at most capacity()) by writing out what came before, to roomEnd();
    // wrote(to) keeps what was written there before `to`.
    char *room(size_t bytes)
    {
        if (bytes > capacity_ - used_)
            drain();
        return buffer_.get() + used_;
    }
    char *roomEnd() const { return buffer_.get() + capacity_; }
    void wrote(const char *to) { used_ = static_cast<size_t>(to - buffer_.get()); }
    size_t capacity() const { return capacity_; }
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
