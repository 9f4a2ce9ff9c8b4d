/*
 * Splits the folder off a path and creates missing folders one level at a time, reporting either
 * the system's error or what stands in the way.
 */
#include "folders.h"

#include "inout_error.h"

#include <cerrno>
#include <sys/stat.h>

namespace keyspell {

namespace {

// The folder could not be made: the system's error, or what is there instead.
InOutError cannotMake(const std::string &folder, int systemError, FileKind there)
{
    Error error(ErrorCode::CannotMakeFolder);
    error.path = folder;
    error.systemError = systemError;
    error.kind = there;
    return InOutError(error);
}

} // namespace

// Never answers an empty string: "a/b" gives "a", "b" gives "." and "/b" gives "/".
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
        // Starting at end + 1 passes the slash just handled, so "/a/b" yields "/a", then "/a/b".
        end = path.find('/', end + 1);
        if (end == std::string::npos)
            end = path.size();
        const std::string folder = path.substr(0, end);
        if (folder.empty() || folder == "/")
            continue;
        // EEXIST alone proves no folder, so stat decides; it follows symlinks, so a link to a
        // folder passes and a dangling one is reported as Nothing.
        if (::mkdir(folder.c_str(), mode) == 0 || errno == EEXIST) {
            struct stat status;
            if (::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
                continue;
            const FileKind there = ::stat(folder.c_str(), &status) == 0 ? fileKindOf(status.st_mode)
                                                                        : FileKind::Nothing;
            throw cannotMake(folder, 0, there);
        }
        throw cannotMake(folder, errno, FileKind::Other);
    }
}

} // namespace keyspell
