// Loaded into a program under test (LD_PRELOAD): each fsync first leaves a
// mark file and then takes a second, so that a test can act while a file is
// being written.

#include <cstdlib>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" int fsync(int fd)
{
    if (const char *mark = std::getenv("SLOW_SYNC_MARK")) {
        const int made = ::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (made >= 0)
            ::close(made);
    }
    ::sleep(1);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}
