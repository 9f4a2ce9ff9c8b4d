/*
 * Reads a whole regular file into a string, up to a limit in bytes. Only a file that does not
 * exist gives an empty optional; other failures throw.
 */
#include "small_file.h"

#include "open_file.h"

#include "inout_error.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace keyspell {

namespace {

// Closes the file however reading ends.
} // namespace

std::optional<std::string> readSmallFile(const std::string &path, size_t limit)
{
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang before its type could be
    // checked.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw InOutError::fromSystem(errno);
    }
    const OpenFile file(fd);
    struct stat status;
    if (::fstat(fd, &status) != 0)
        throw InOutError::fromSystem(errno);
    if (S_ISDIR(status.st_mode))
        throw InOutError::fromSystem(EISDIR);
    if (!S_ISREG(status.st_mode))
        throw InOutError::notRegular(status.st_mode);
    const InOutError tooLarge(ErrorCode::TooLarge, {std::to_string(limit)});
    if (static_cast<unsigned long long>(status.st_size) > limit)
        throw tooLarge;

    // Read until the end, but never past the limit: the file may grow meanwhile.
    std::string bytes(static_cast<size_t>(status.st_size) + 1, '\0');
    size_t done = 0;
    while (done <= limit) {
        // With a limit of 100, a 40-byte file that grows gets buffers of 41, 82, then 101 bytes;
        // byte 101 shows that it is too large.
        if (done == bytes.size())
            bytes.resize(std::min(2 * bytes.size(), limit + 1));
        const ssize_t got = ::read(fd, &bytes[done], bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw InOutError::fromSystem(errno);
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    if (done > limit)
        throw tooLarge;
    bytes.resize(done);
    return bytes;
}

} // namespace keyspell
