#include "inout_error.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace keyspell {

InOutError InOutError::fromErrno(int error)
{
    switch (error) {
    case ENOENT:
        return InOutError("File not found");
    case EACCES:
    case EPERM:
        return InOutError("File access denied");
    default:
        return InOutError(std::strerror(error));
    }
}

InOutError InOutError::fromSystem(int error) { return InOutError(std::strerror(error)); }

const char *fileKindOf(unsigned mode)
{
    if (S_ISREG(mode))
        return "a regular file";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISLNK(mode))
        return "a symlink";
    return "not a regular file";
}

struct stat regularFileStatus(int fd, const char *notRegular)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        throw InOutError::fromErrno(errno);
    if (S_ISDIR(status.st_mode))
        throw InOutError::fromErrno(EISDIR);
    if (!S_ISREG(status.st_mode))
        throw InOutError(notRegular);
    return status;
}

long long regularFileSize(int fd, const char *notRegular) { return regularFileStatus(fd, notRegular).st_size; }

} // namespace keyspell
