/*
 * Builds the errors thrown for failed file access and checks that an open descriptor is a regular
 * file. The factories fill an Error and hand it to the KeyspellError constructor, which fixes the
 * what() text. regularFileStatus() throws through them.
 */
#include "inout_error.h"

#include <cerrno>
#include <sys/stat.h>

namespace keyspell {

// The text reads error_, declared and so initialised first, because the parameter has been moved
// from by then.
KeyspellError::KeyspellError(Error error)
    : error_(std::move(error)), what_("keyspell error " + std::to_string(static_cast<int>(error_.code)))
{
    if (!error_.path.empty())
        what_ += " about " + error_.path;
}

InOutError::InOutError(ErrorCode code, std::vector<std::string> values) : KeyspellError(Error(code, std::move(values)))
{
}

InOutError InOutError::fromErrno(int error)
{
    switch (error) {
    case ENOENT: return InOutError(ErrorCode::FileNotFound);
    case EACCES:
    case EPERM: return InOutError(ErrorCode::FileAccessDenied);
    default: return fromSystem(error);
    }
}

InOutError InOutError::fromSystem(int error)
{
    Error e(ErrorCode::SystemError);
    e.systemError = error;
    return InOutError(e);
}

InOutError InOutError::notRegular(unsigned mode, ErrorCode code)
{
    Error e(code);
    e.kind = fileKindOf(mode);
    return InOutError(e);
}

// Makes a new error, as what() gains the path only in the constructor; called on a
// DamagedDictionary it still returns a plain InOutError.
InOutError InOutError::about(const std::string &path) const
{
    Error e = error();
    e.path = path;
    return InOutError(e);
}

FileKind fileKindOf(unsigned mode)
{
    if (S_ISREG(mode))
        return FileKind::RegularFile;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    if (S_ISLNK(mode))
        return FileKind::Symlink;
    return FileKind::Other;
}

struct stat regularFileStatus(int fd, ErrorCode notRegular)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        throw InOutError::fromErrno(errno);
    // Tested before the regular-file check, so a folder gives SystemError with EISDIR whatever
    // notRegular is.
    if (S_ISDIR(status.st_mode))
        throw InOutError::fromErrno(EISDIR);
    if (!S_ISREG(status.st_mode))
        throw InOutError(notRegular);
    return status;
}

long long regularFileSize(int fd, ErrorCode notRegular) { return regularFileStatus(fd, notRegular).st_size; }

} // namespace keyspell
