#pragma once
// An open file descriptor that is closed with its owner.

#include <unistd.h>

namespace keyspell {

class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;

    // The descriptor, or a negative number when the open failed.
    int fd() const { return fd_; }
    // Hands the file over, to be closed by its new owner.
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

} // namespace keyspell
