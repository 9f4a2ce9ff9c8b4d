/*
 * Sends buffered bytes to a descriptor; after the first error, kept in error_, nothing more is
 * written, yet drain still empties the buffer so that appending can go on.
 */
#include "output_buffer.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace keyspell {

OutputBuffer::OutputBuffer(int fd, size_t capacity) : fd_(fd), capacity_(capacity), buffer_(new char[capacity]) {}

void OutputBuffer::drain()
{
    writeAll(buffer_.get(), used_);
    used_ = 0;
}

void OutputBuffer::writeAll(const char *data, size_t size)
{
    while (size > 0 && error_ == 0) {
        const ssize_t done = ::write(fd_, data, size);
        if (done < 0) {
            if (errno != EINTR)
                error_ = errno;
            continue;
        }
        // write may accept only part of the data, so the rest is offered again.
        data += done;
        size -= static_cast<size_t>(done);
    }
}

bool OutputBuffer::flush()
{
    drain();
    return error_ == 0;
}

std::string OutputBuffer::errorText() const { return std::strerror(error_); }

} // namespace keyspell
