/*
 * Converts paths between raw bytes and Qt text by the system's file name encoding, and tidies a
 * path by its text alone, without asking the file system.
 */
#include "file_paths.h"

#include <QFile>
#include <vector>

namespace keyspell {

QString displayPath(const std::string &path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string pathBytes(const QString &path) { return QFile::encodeName(path).toStdString(); }

std::string cleanPath(const std::string &path)
{
    if (path.empty())
        return path;
    const bool absolute = path[0] == '/';
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        const std::string part = path.substr(start, slash - start);
        // In "a/../../b" the first ".." removes "a" and the second, with nothing left to remove,
        // is kept, giving "../b"; in "/../b" it is dropped, giving "/b".
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string clean = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i)
        clean += (i ? "/" : "") + parts[i];
    // Components that cancel out, as in "a/..", leave the current folder.
    return clean.empty() ? "." : clean;
}

} // namespace keyspell
