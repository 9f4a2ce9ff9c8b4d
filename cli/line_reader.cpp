/*
 * Cuts the bytes of a descriptor into lines, holding one chunk and one capped line in memory. next
 * searches the unread part of the buffer, start_ to end_, and calls fill when it is used up, so a
 * line may span chunks. The descriptor stays the caller's to close.
 */
#include "line_reader.h"

#include "inout_error.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace keyspell {

namespace {

constexpr size_t ChunkBytes = 1 << 16;

} // namespace

LineReader::LineReader(int fd, size_t maxLineBytes)
    : fd_(fd), maxLineBytes_(maxLineBytes), buffer_(new char[ChunkBytes])
{
}

bool LineReader::fill()
{
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.get(), ChunkBytes);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw InOutError::fromErrno(errno);
        start_ = 0;
        end_ = static_cast<size_t>(got);
        atEnd_ = got == 0;
        return !atEnd_;
    }
}

LineReader::Status LineReader::next(std::string &line)
{
    line.clear();
    bool tooLong = false, any = false;
    for (;;) {
        if (start_ == end_ && (atEnd_ || !fill())) {
            // Nothing read since the call began means the end; otherwise input ending in LF would
            // yield an extra empty line.
            if (!any)
                return End;
            break; // a last line without a line end
        }
        any = true;
        const char *from = buffer_.get() + start_;
        const size_t available = end_ - start_;
        const void *newline = std::memchr(from, '\n', available);
        const size_t take = newline ? static_cast<size_t>(static_cast<const char *>(newline) - from) : available;
        if (std::memchr(from, '\0', take)) {
            ++lineNumber_;
            return Binary;
        }
        // Once a piece is dropped, later ones are too, but reading goes on to the LF so that the
        // next call starts on a fresh line.
        if (!tooLong && line.size() + take <= maxLineBytes_ + 1) // + 1: room for a CR before LF
            line.append(from, take);
        else
            tooLong = true;
        start_ += take;
        if (newline) {
            ++start_;
            break;
        }
    }
    ++lineNumber_;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (tooLong || line.size() > maxLineBytes_) {
        line.clear();
        return TooLong;
    }
    return Line;
}

} // namespace keyspell
