#include "file_replace.h"

#include "folders.h"
#include "inout_error.h"
#include "open_file.h"

#include <acl/libacl.h>
#include <attr/libattr.h>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace keyspell {

namespace {

std::string nameOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Temporary files are named ".NAME.keyspell-XXXXXX" beside the file NAME they
// will replace, NAME shortened (at a character's boundary) where the whole
// would be longer than the folder allows. A writer holds a lock on its
// temporary file until it is renamed, so one that nobody holds was left by a
// write cut short.
constexpr char TemporaryMark[] = ".keyspell-";
constexpr size_t TemporaryTailLength = 6; // mkstemp's XXXXXX

std::string temporaryPrefix(const std::string &target)
{
    const long nameMax = ::pathconf(folderOfPath(target).c_str(), _PC_NAME_MAX);
    const size_t room = static_cast<size_t>(nameMax > 0 ? nameMax : NAME_MAX) - 1 - (sizeof TemporaryMark - 1) -
                        TemporaryTailLength;
    std::string name = nameOf(target);
    if (name.size() > room) {
        size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut; // not inside a UTF-8 character
        name.resize(cut);
    }
    return "." + name + TemporaryMark;
}

bool isLinked(int fd)
{
    struct stat status;
    return ::fstat(fd, &status) == 0 && status.st_nlink > 0;
}

void writeAll(int fd, const void *bytes, size_t size)
{
    const auto *at = static_cast<const unsigned char *>(bytes);
    while (size > 0) {
        const ssize_t done = ::write(fd, at, size);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            throw InOutError::fromSystem(errno);
        }
        at += done;
        size -= static_cast<size_t>(done);
    }
}

// Removes the temporary file unless it has been renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string &target)
    {
        const std::string name = folderOfPath(target) + "/" + temporaryPrefix(target) + std::string(TemporaryTailLength, 'X');
        // A file is ours only once it is locked and still has its name: a
        // cleaner of another write may have taken it for a leftover between
        // its creation and the lock. Then we start over with a new one.
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = name;
            fd_ = ::mkostemp(&path_[0], O_CLOEXEC);
            if (fd_ < 0)
                throw InOutError::fromSystem(errno);
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 && isLinked(fd_))
                return;
            ::close(fd_);
            fd_ = -1;
        }
        throw InOutError(ErrorCode::NoTemporaryFile);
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
    const std::string folder = folderOfPath(target);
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
        struct stat locked;
        // Removed only when the name still is the file we locked.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &locked) == 0 &&
            ::fstatat(dirFd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && status.st_ino == locked.st_ino &&
            status.st_dev == locked.st_dev)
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

// Gives the new file `to` what the old file `from` is beyond its bytes: its
// owner and group where the system lets us, its mode with any ACL, and its
// extended attributes (SELinux labels among them, where we may set them).
void copyIdentity(const std::string &target, int from, const struct stat &old, int to)
{
    if (::geteuid() == 0) {
        if (::fchown(to, old.st_uid, old.st_gid) != 0)
            throw InOutError::fromSystem(errno);
    } else if (::fchown(to, static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM) {
        throw InOutError::fromSystem(errno); // a group we are no member of stays ours
    }
    if (::perm_copy_fd(target.c_str(), from, target.c_str(), to, nullptr) != 0)
        throw InOutError::fromSystem(errno);
    if (::attr_copy_fd(target.c_str(), from, target.c_str(), to, nullptr, nullptr) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EIO))
        throw InOutError::fromSystem(errno);
}

// Writes over the file's own bytes, for a file with more than one name: all
// its names keep leading to it. The space is claimed first, so that a full
// disk fails before anything of the old contents is changed.
void writeInPlace(int fd, const void *bytes, size_t size)
{
    if (size > 0 && ::fallocate(fd, 0, 0, static_cast<off_t>(size)) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        throw InOutError::fromSystem(errno);
    if (::lseek(fd, 0, SEEK_SET) != 0)
        throw InOutError::fromSystem(errno);
    writeAll(fd, bytes, size);
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0 || ::fsync(fd) != 0)
        throw InOutError::fromSystem(errno);
}

// Holds back the signals that end a program (Ctrl+C, a closed terminal, a
// logout) while a temporary file exists, so that it never outlives the
// program: a signal that came meanwhile takes effect once the file is gone
// or renamed into place.
class HeldBackSignals {
public:
    HeldBackSignals()
    {
        sigset_t ending;
        sigemptyset(&ending);
        for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            sigaddset(&ending, number);
        ::pthread_sigmask(SIG_BLOCK, &ending, &before_);
    }
    ~HeldBackSignals() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    HeldBackSignals(const HeldBackSignals &) = delete;
    HeldBackSignals &operator=(const HeldBackSignals &) = delete;

private:
    sigset_t before_;
};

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
        throw InOutError::notRegular(link.st_mode);
    // In a shared folder such as /tmp, a symlink someone else made is not
    // followed, as the system itself refuses to (protected_symlinks).
    struct stat folder;
    if (::stat(folderOfPath(path).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) &&
        link.st_uid != ::geteuid() && link.st_uid != folder.st_uid)
        throw InOutError(ErrorCode::SymlinkOfAnotherUser);
    struct stat target;
    if (::stat(path.c_str(), &target) != 0)
        throw InOutError(ErrorCode::DanglingSymlink);
    if (!S_ISREG(target.st_mode))
        throw InOutError::notRegular(target.st_mode, ErrorCode::SymlinkToNotRegular);
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved))
        throw InOutError::fromSystem(errno);
    return resolved;
}

void replaceFile(const std::string &path, const void *bytes, size_t size)
{
    const std::string target = replacementTarget(path);
    // Opened for writing as any plain write would: a file we may not write is
    // refused here with the system's own reason, and left as it is.
    const OpenFile existing(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
    struct stat old {};
    if (existing.fd() < 0) {
        if (errno != ENOENT)
            throw InOutError::fromSystem(errno);
    } else {
        if (::fstat(existing.fd(), &old) != 0)
            throw InOutError::fromSystem(errno);
        if (!S_ISREG(old.st_mode))
            throw InOutError::notRegular(old.st_mode);
        if (old.st_nlink > 1) {
            writeInPlace(existing.fd(), bytes, size);
            return;
        }
    }
    const HeldBackSignals heldBack; // outlives the temporary file: declared first
    TemporaryFile temporary(target);
    if (existing.fd() >= 0)
        copyIdentity(target, existing.fd(), old, temporary.fd());
    else if (::fchmod(temporary.fd(), newFileMode()) != 0)
        throw InOutError::fromSystem(errno);
    writeAll(temporary.fd(), bytes, size);
    temporary.syncAndRenameTo(target);
    removeLeftoverTemporaries(target);
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(folderOfPath(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace keyspell
