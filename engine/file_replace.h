#pragma once
// Replacing a file's contents without harming whatever else lies at or beside
// its path: the new bytes go to a unique temporary file in the same folder,
// which is synced and then renamed over the old file in one step; a file with
// several names is written in place, recoverably.

#include <string>

namespace keyspell {

// The file that writing `path` replaces: `path` itself when it is a regular file
// or does not exist yet, the regular file it leads to when it is a symlink (the
// link stays). Throws InOutError, saying why, for anything else: a device, a
// FIFO, a folder, a socket, a symlink to one of those or to nothing.
std::string replacementTarget(const std::string &path);

// Writes `size` bytes to the file replacementTarget(path) names, keeping an
// existing file's permissions. Touches no other file; on failure the old file
// is left as it was. A file with more than one name is written in place,
// its earlier contents kept in a backup beside it meanwhile
// (".NAME.keyspell-~saved"). Throws InOutError.
void replaceFile(const std::string &path, const void *bytes, size_t size);

// Undoes a write in place that was cut short (a kill, a crash, a lost
// power) and left its backup beside the file: the file gets its earlier
// contents back whole. Answers whether it did; waits for a write of the
// file still going on. For whoever opens the file next, before reading it.
// Throws InOutError when the file cannot be written back.
bool recoverInterruptedWrite(const std::string &path);

} // namespace keyspell
