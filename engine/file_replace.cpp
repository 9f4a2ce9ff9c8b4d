#include "file_replace.h"

#include "inout_error.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace keyspell {

namespace {

std::string folderOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Temporary files are named ".NAME.keyspell-XXXXXX" beside the file NAME they
// will replace. A writer holds a lock on its temporary file until it is renamed,
// so one that nobody holds was left by a write cut short.
std::string temporaryPrefix(const std::string &target) { return "." + nameOf(target) + ".keyspell-"; }
constexpr size_t TemporaryTailLength = 6; // mkstemp's XXXXXX

// Removes the temporary file unless it has been renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string &target)
    {
        path_ = folderOf(target) + "/" + temporaryPrefix(target) + std::string(TemporaryTailLength, 'X');
        fd_ = ::mkostemp(&path_[0], O_CLOEXEC);
        if (fd_ < 0)
            throw InOutError::fromSystem(errno);
        ::flock(fd_, LOCK_EX | LOCK_NB);
    }
    ~TemporaryFile()
    {
        if (!renamed_)
            ::unlink(path_.c_str());
        if (fd_ >= 0)
            ::close(fd_);
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    int fd() const { return fd_; }

    void writeAll(const void *bytes, size_t size)
    {
        const auto *at = static_cast<const unsigned char *>(bytes);
        while (size > 0) {
            const ssize_t done = ::write(fd_, at, size);
            if (done < 0) {
                if (errno == EINTR)
                    continue;
                throw InOutError::fromSystem(errno);
            }
            at += done;
            size -= static_cast<size_t>(done);
        }
    }

    void syncAndRenameTo(const std::string &target)
    {
        // Renamed while still open and locked, so that no cleaner takes it for a leftover.
        if (::fsync(fd_) != 0)
            throw InOutError::fromSystem(errno);
        if (::rename(path_.c_str(), target.c_str()) != 0)
            throw InOutError::fromSystem(errno);
        renamed_ = true;
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0)
            throw InOutError::fromSystem(errno);
    }

private:
    std::string path_;
    int fd_ = -1;
    bool renamed_ = false;
};

// Removes the temporary files of `target` that earlier writes, cut short by a
// crash or a kill, left behind: ours by name and owner, and locked by nobody.
void removeLeftoverTemporaries(const std::string &target)
{
    const std::string folder = folderOf(target);
    const std::string prefix = temporaryPrefix(target);
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + TemporaryTailLength || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        struct stat status;
        if (::fstatat(dirFd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid())
            continue;
        const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(dir);
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::string replacementTarget(const std::string &path)
{
    struct stat link;
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno == ENOENT)
            return path;
        throw InOutError::fromSystem(errno);
    }
    if (S_ISREG(link.st_mode))
        return path;
    if (!S_ISLNK(link.st_mode))
        throw InOutError(std::string("it is ") + fileKindOf(link.st_mode) + ", not a regular file");
    struct stat target;
    if (::stat(path.c_str(), &target) != 0)
        throw InOutError("it is a symlink that leads to no file");
    if (!S_ISREG(target.st_mode))
        throw InOutError(std::string("it is a symlink to ") + fileKindOf(target.st_mode) + ", not to a regular file");
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved))
        throw InOutError::fromSystem(errno);
    return resolved;
}

void replaceFile(const std::string &path, const void *bytes, size_t size)
{
    const std::string target = replacementTarget(path);
    TemporaryFile temporary(target);
    struct stat old;
    if (::stat(target.c_str(), &old) == 0) {
        if (::fchmod(temporary.fd(), old.st_mode & 07777) != 0)
            throw InOutError::fromSystem(errno);
        // Only root can give the new file the old one's owner.
        if (::geteuid() == 0 && ::fchown(temporary.fd(), old.st_uid, old.st_gid) != 0)
            throw InOutError::fromSystem(errno);
    } else if (::fchmod(temporary.fd(), newFileMode()) != 0) {
        throw InOutError::fromSystem(errno);
    }
    temporary.writeAll(bytes, size);
    temporary.syncAndRenameTo(target);
    removeLeftoverTemporaries(target);
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace keyspell
