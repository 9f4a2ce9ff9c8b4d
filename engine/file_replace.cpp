#include "file_replace.h"

#include "inout_error.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace keyspell {

namespace {

const char *KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

std::string FolderOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Removes the temporary file unless it has been renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string &target)
    {
        const size_t slash = target.rfind('/');
        const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
        path_ = FolderOf(target) + "/." + name + ".XXXXXX";
        fd_ = ::mkstemp(&path_[0]);
        if (fd_ < 0)
            throw EInOutError::FromErrno(errno);
    }
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!renamed_)
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    int Fd() const { return fd_; }

    void WriteAll(const void *bytes, size_t size)
    {
        const auto *at = static_cast<const unsigned char *>(bytes);
        while (size > 0) {
            const ssize_t done = ::write(fd_, at, size);
            if (done < 0) {
                if (errno == EINTR)
                    continue;
                throw EInOutError::FromErrno(errno);
            }
            at += done;
            size -= static_cast<size_t>(done);
        }
    }

    void SyncAndRenameTo(const std::string &target)
    {
        if (::fsync(fd_) != 0)
            throw EInOutError::FromErrno(errno);
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0)
            throw EInOutError::FromErrno(errno);
        if (::rename(path_.c_str(), target.c_str()) != 0)
            throw EInOutError::FromErrno(errno);
        renamed_ = true;
    }

private:
    std::string path_;
    int fd_ = -1;
    bool renamed_ = false;
};

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::string ReplacementTarget(const std::string &path)
{
    struct stat link;
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno == ENOENT)
            return path;
        throw EInOutError::FromErrno(errno);
    }
    if (S_ISREG(link.st_mode))
        return path;
    if (!S_ISLNK(link.st_mode))
        throw EInOutError(std::string("it is ") + KindOf(link.st_mode) + ", not a regular file");
    struct stat target;
    if (::stat(path.c_str(), &target) != 0)
        throw EInOutError("it is a symlink that leads to no file");
    if (!S_ISREG(target.st_mode))
        throw EInOutError(std::string("it is a symlink to ") + KindOf(target.st_mode) + ", not to a regular file");
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved))
        throw EInOutError::FromErrno(errno);
    return resolved;
}

void ReplaceFile(const std::string &path, const void *bytes, size_t size)
{
    const std::string target = ReplacementTarget(path);
    TemporaryFile temporary(target);
    struct stat old;
    if (::stat(target.c_str(), &old) == 0) {
        if (::fchmod(temporary.Fd(), old.st_mode & 07777) != 0)
            throw EInOutError::FromErrno(errno);
        // Only root can give the new file the old one's owner.
        if (::geteuid() == 0 && ::fchown(temporary.Fd(), old.st_uid, old.st_gid) != 0)
            throw EInOutError::FromErrno(errno);
    } else if (::fchmod(temporary.Fd(), NewFileMode()) != 0) {
        throw EInOutError::FromErrno(errno);
    }
    temporary.WriteAll(bytes, size);
    temporary.SyncAndRenameTo(target);
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace keyspell
