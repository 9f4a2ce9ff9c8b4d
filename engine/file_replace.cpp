#include "file_replace.h"

#include "file_backup.h"
#include "folders.h"
#include "inout_error.h"
#include "open_file.h"

#include <acl/libacl.h>
#include <attr/libattr.h>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace keyspell {

namespace {

bool isLinked(int fd)
{
    struct stat status;
    return ::fstat(fd, &status) == 0 && status.st_nlink > 0;
}

// Removes the temporary file unless it has been renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string &target)
    {
        const std::string name = folderOfPath(target) + "/" + temporaryPrefix(target) +
                                 std::string(TemporaryTailLength, 'X');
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

    // Synced, then renamed while still open and locked, so that no cleaner
    // takes it for a leftover; it stays open and locked until closed.
    void syncAndRename(const std::string &to)
    {
        if (::fsync(fd_) != 0)
            throw InOutError::fromSystem(errno);
        if (::rename(path_.c_str(), to.c_str()) != 0)
            throw InOutError::fromSystem(errno);
        renamed_ = true;
    }

    void syncAndRenameTo(const std::string &target)
    {
        syncAndRename(target);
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
        if (name.size() != prefix.size() + TemporaryTailLength || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(prefix.size(), std::string::npos, BackupTail) == 0)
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

// Writes over the bytes of a file with more than one name, so that all its
// names keep leading to it, in steps that a kill at any moment cannot tear:
// the earlier contents go to a backup beside it first (synced, then named),
// and the backup goes only once the new contents are on the disk. A write
// cut short is undone by the next one, or by recoverInterruptedWrite.
void writeInPlace(const std::string &target, int fd, const void *bytes, size_t size)
{
    lockForWriting(fd);
    restoreFromBackup(target, fd);
    const OpenFile reading(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK));
    struct stat opened, read;
    if (reading.fd() < 0 || ::fstat(fd, &opened) != 0 || ::fstat(reading.fd(), &read) != 0)
        throw InOutError::fromSystem(errno);
    if (opened.st_ino != read.st_ino || opened.st_dev != read.st_dev)
        throw InOutError::fromSystem(EAGAIN); // replaced meanwhile by another program
    const std::string backupPath = backupPathOf(target);
    TemporaryFile backup(target);
    const std::vector<unsigned char> earlier = wholeContents(reading.fd());
    writeAll(backup.fd(), earlier.data(), earlier.size());
    backup.syncAndRename(backupPath);
    syncFolderOf(target);
    try {
        overwrite(fd, bytes, size);
    } catch (const InOutError &) {
        try {
            restoreFromBackup(target, fd);
        } catch (const InOutError &) {
            // The backup stays for the next program that opens the file.
        }
        throw;
    }
    if (::unlink(backupPath.c_str()) != 0)
        throw InOutError::fromSystem(errno);
    syncFolderOf(target);
}

} // namespace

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
            const HeldBackSignals heldBack; // for the whole write in place
            writeInPlace(target, existing.fd(), bytes, size);
            return;
        }
    }
    const HeldBackSignals heldBack; // outlives the temporary file: declared first
    // A backup left from when the file had more names is older than what replaces it.
    if (existing.fd() >= 0) {
        lockForWriting(existing.fd());
        restoreFromBackup(target, existing.fd());
    }
    TemporaryFile temporary(target);
    if (existing.fd() >= 0)
        copyIdentity(target, existing.fd(), old, temporary.fd());
    else if (::fchmod(temporary.fd(), newFileMode()) != 0)
        throw InOutError::fromSystem(errno);
    writeAll(temporary.fd(), bytes, size);
    temporary.syncAndRenameTo(target);
    removeLeftoverTemporaries(target);
    // The rename itself reaches the disk with the folder.
    syncFolderOf(target);
}

} // namespace keyspell
