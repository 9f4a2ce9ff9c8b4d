#pragma once
// A fuzz input as a file with a path, for code that opens its files by name.
// It lives in memory (memfd) and goes with its descriptor, so a run of
// millions of inputs leaves nothing on disk, even when an input crashes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

class MemoryFile {
public:
    MemoryFile(const uint8_t *data, size_t size) : fd_(::memfd_create("keyspell-fuzz", MFD_CLOEXEC))
    {
        if (fd_ < 0)
            fail("memfd_create");
        for (size_t done = 0; done < size;) {
            const ssize_t wrote = ::write(fd_, data + done, size - done);
            if (wrote <= 0)
                fail("write");
            done += static_cast<size_t>(wrote);
        }
    }
    ~MemoryFile() { ::close(fd_); }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    // Opening this path opens the same file afresh, with its own offset.
    std::string path() const { return "/proc/self/fd/" + std::to_string(fd_); }

private:
    // Not the input's fault: the machine cannot run the target.
    [[noreturn]] static void fail(const char *what)
    {
        std::perror(what);
        std::abort();
    }

    int fd_;
};
