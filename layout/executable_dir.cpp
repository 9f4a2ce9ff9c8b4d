/*
 * Finds the running program's folder by resolving the /proc/self/exe link.
 */
#include "executable_dir.h"

#include <climits>
#include <unistd.h>

namespace keyspell {

std::string executableDir()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    // readlink writes no terminating NUL, so the string is built from the returned length.
    const std::string exe(path, static_cast<size_t>(length));
    const size_t slash = exe.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : exe.substr(0, slash);
}

} // namespace keyspell
