#pragma once
// Replacing a file's contents without harming whatever else lies at or beside
// its path: the new bytes go to a unique temporary file in the same folder,
// which is synced and then renamed over the old file in one step.

#include <string>

namespace keyspell {

// The file that writing `path` replaces: `path` itself when it is a regular file
// or does not exist yet, the regular file it leads to when it is a symlink (the
// link stays). Throws InOutError, saying why, for anything else: a device, a
// FIFO, a folder, a socket, a symlink to one of those or to nothing.
std::string replacementTarget(const std::string &path);

// Writes `size` bytes to the file replacementTarget(path) names, keeping an
// existing file's permissions. Touches no other file; on failure the old file
// is left as it was. Throws InOutError.
void replaceFile(const std::string &path, const void *bytes, size_t size);

} // namespace keyspell
