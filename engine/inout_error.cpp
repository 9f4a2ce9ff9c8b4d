#include "inout_error.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace keyspell {

EInOutError EInOutError::FromErrno(int error)
{
    switch (error) {
    case ENOENT:
        return EInOutError("File not found");
    case EACCES:
    case EPERM:
        return EInOutError("File access denied");
    default:
        return EInOutError(std::strerror(error));
    }
}

EInOutError EInOutError::FromSystem(int error) { return EInOutError(std::strerror(error)); }

const char *FileKindOf(unsigned mode)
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

long long RegularFileSize(int fd, const char *notRegular)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        throw EInOutError::FromErrno(errno);
    if (S_ISDIR(status.st_mode))
        throw EInOutError::FromErrno(EISDIR);
    if (!S_ISREG(status.st_mode))
        throw EInOutError(notRegular);
    return status.st_size;
}

} // namespace keyspell
