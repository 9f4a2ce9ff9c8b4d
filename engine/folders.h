#pragma once
// Making the folders a file is written into.

#include <string>
#include <sys/types.h>

namespace keyspell {

// The folder part of `path`: "." when it has none, "/" for a file in the root.
std::string folderOfPath(const std::string &path);

// Makes `path` and any missing folder above it, each new one with `mode`
// (the umask applies). Throws InOutError naming the folder that could not be
// made and why.
void makeFolders(const std::string &path, mode_t mode);

} // namespace keyspell
