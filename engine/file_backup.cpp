#include "file_backup.h"

#include "file_replace.h"
#include "folders.h"
#include "inout_error.h"
#include "open_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <linux/falloc.h>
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
// The earlier contents of a file being written in place wait under the
// backup's name (no temporary can take it: mkstemp makes no '~') until the
// write is done, so that a write cut short can be undone by whoever opens the
// file next.
static_assert(sizeof BackupTail - 1 == TemporaryTailLength, "a backup's name fits wherever a temporary's does");

} // namespace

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

std::string backupPathOf(const std::string &target)
{
    return folderOfPath(target) + "/" + temporaryPrefix(target) + BackupTail;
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

HeldBackSignals::HeldBackSignals()
{
    sigset_t ending;
    sigemptyset(&ending);
    for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&ending, number);
    ::pthread_sigmask(SIG_BLOCK, &ending, &before_);
}

HeldBackSignals::~HeldBackSignals() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

void syncFolderOf(const std::string &target)
{
    const int folder = ::open(folderOfPath(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void lockForWriting(int fd)
{
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR)
            throw InOutError::fromSystem(errno);
}

void overwrite(int fd, const void *bytes, size_t size)
{
    if (size > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS)
        throw InOutError::fromSystem(errno);
    if (::lseek(fd, 0, SEEK_SET) != 0)
        throw InOutError::fromSystem(errno);
    writeAll(fd, bytes, size);
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0 || ::fsync(fd) != 0)
        throw InOutError::fromSystem(errno);
}

std::vector<unsigned char> wholeContents(int fd)
{
    std::vector<unsigned char> bytes;
    unsigned char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw InOutError::fromSystem(errno);
        if (got == 0)
            return bytes;
        bytes.insert(bytes.end(), buffer, buffer + got);
        at += got;
    }
}

bool restoreFromBackup(const std::string &target, int fd)
{
    const std::string backupPath = backupPathOf(target);
    const OpenFile backup(::open(backupPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK));
    if (backup.fd() < 0) {
        if (errno == ENOENT || errno == ELOOP)
            return false;
        throw InOutError::fromSystem(errno);
    }
    struct stat saved, file;
    if (::fstat(backup.fd(), &saved) != 0 || ::fstat(fd, &file) != 0)
        throw InOutError::fromSystem(errno);
    if (!S_ISREG(saved.st_mode) || saved.st_uid != ::geteuid() ||
        (saved.st_ino == file.st_ino && saved.st_dev == file.st_dev))
        return false;
    const std::vector<unsigned char> earlier = wholeContents(backup.fd());
    overwrite(fd, earlier.data(), earlier.size());
    if (::unlink(backupPath.c_str()) != 0)
        throw InOutError::fromSystem(errno);
    syncFolderOf(target);
    return true;
}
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

bool recoverInterruptedWrite(const std::string &path)
{
    std::string target;
    try {
        target = replacementTarget(path);
    } catch (const InOutError &) {
        return false; // not a file we would write: its reader says what it is
    }
    struct stat backup;
    if (::lstat(backupPathOf(target).c_str(), &backup) != 0)
        return false;
    const OpenFile file(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
    if (file.fd() < 0) {
        if (errno == ENOENT)
            return false;
        throw InOutError::fromSystem(errno);
    }
    struct stat status;
    if (::fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const HeldBackSignals heldBack;
    // A write still going on holds the lock: once it is ours, a backup is one a kill left.
    lockForWriting(file.fd());
    return restoreFromBackup(target, file.fd());
}

} // namespace keyspell
