#pragma once
// Making the folders a file is written into.

#include <string>
#include <sys/types.h>

namespace keyspell {

// Makes `path` and any missing folder above it, each new one with `mode`
// (the umask applies). Throws InOutError naming the folder that could not be
// made and why.
void makeFolders(const std::string &path, mode_t mode);

} // namespace keyspell
