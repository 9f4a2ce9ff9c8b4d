#include "folders.h"

#include "inout_error.h"

#include <cerrno>
#include <sys/stat.h>

namespace keyspell {

std::string folderOfPath(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void makeFolders(const std::string &path, mode_t mode)
{
    size_t end = 0;
    while (end < path.size()) {
        end = path.find('/', end + 1);
        if (end == std::string::npos)
            end = path.size();
        const std::string folder = path.substr(0, end);
        if (folder.empty() || folder == "/")
            continue;
        if (::mkdir(folder.c_str(), mode) == 0 || errno == EEXIST) {
            struct stat status;
            if (::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
                continue;
            throw InOutError("cannot make the folder " + folder + ": it is " +
                             (::stat(folder.c_str(), &status) == 0 ? fileKindOf(status.st_mode) : "no folder"));
        }
        throw InOutError("cannot make the folder " + folder + ": " + InOutError::fromSystem(errno).what());
    }
}

} // namespace keyspell
