// Loaded into a program under test (LD_PRELOAD): each fsync first leaves a
// mark and then takes a while, so that a test can act while a file is being
// written.
//
//   SLOW_SYNC_MARK     the mark file: one line is added to it for each slowed
//                      call, "fsync PATH" or "write PATH"
//   SLOW_SYNC_SECONDS  how long each slowed call waits (1 unless told)
//   SLOW_SYNC_AT       when set to N, only the Nth slowed call waits (the
//                      others are marked all the same), until the file
//                      SLOW_SYNC_MARK.go is made, or 30 seconds
//   SLOW_SYNC_ONLY     only files whose path holds this text are slowed
//   SLOW_SYNC_WRITES   when set, a write of more than one byte to the start
//                      of a regular file is slowed too: half of it is
//                      written, then the mark, then the wait, and the half is
//                      answered, as a short write may be; the writer writes
//                      the rest

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::string pathOf(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[PATH_MAX];
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

bool slowed(const std::string &path)
{
    const char *only = std::getenv("SLOW_SYNC_ONLY");
    return !only || path.find(only) != std::string::npos;
}

// The mark, then the wait; the mark is written by the system call itself, as
// write() here is the stand-in.
void markAndWait(const char *what, const std::string &path)
{
    const int errnoBefore = errno;
    if (const char *mark = std::getenv("SLOW_SYNC_MARK")) {
        const int made = ::open(mark, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (made >= 0) {
            const std::string line = std::string(what) + " " + path + "\n";
            ::syscall(SYS_write, made, line.data(), line.size());
            ::close(made);
        }
    }
    static int calls = 0;
    ++calls;
    if (const char *at = std::getenv("SLOW_SYNC_AT")) {
        if (calls != std::atoi(at))
            return;
        const std::string go = std::string(std::getenv("SLOW_SYNC_MARK") ? std::getenv("SLOW_SYNC_MARK") : "") + ".go";
        for (int i = 0; i < 3000 && ::access(go.c_str(), F_OK) != 0; ++i)
            ::usleep(10000);
        errno = errnoBefore;
        return;
    }
    const char *seconds = std::getenv("SLOW_SYNC_SECONDS");
    const double wait = seconds ? std::atof(seconds) : 1.0;
    timespec pause{static_cast<time_t>(wait), static_cast<long>((wait - static_cast<long>(wait)) * 1e9)};
    while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {}
    errno = errnoBefore;
}

} // namespace

extern "C" int fsync(int fd)
{
    const std::string path = pathOf(fd);
    if (slowed(path))
        markAndWait("fsync", path);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" ssize_t write(int fd, const void *bytes, size_t size)
{
    struct stat status;
    if (size > 1 && std::getenv("SLOW_SYNC_WRITES") && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        ::lseek(fd, 0, SEEK_CUR) == 0) {
        const std::string path = pathOf(fd);
        if (slowed(path)) {
            const auto half = static_cast<ssize_t>(::syscall(SYS_write, fd, bytes, size / 2));
            if (half > 0)
                markAndWait("write", path);
            return half;
        }
    }
    return static_cast<ssize_t>(::syscall(SYS_write, fd, bytes, size));
}
