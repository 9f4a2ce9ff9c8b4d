#pragma once
// Reading a small file of the user's (settings, help) that may have been edited
// or replaced by anything: a FIFO is refused instead of waited on, a device or
// an endless file instead of read without end.

#include <optional>
#include <string>

namespace keyspell {

// The bytes of the regular file at `path` (or the one a symlink leads to), or
// nothing when no file is there. Throws InOutError saying why it cannot be
// read: the system's reason ("Permission denied"), "it is a FIFO, not a regular
// file", or "it is larger than LIMIT bytes".
std::optional<std::string> readSmallFile(const std::string &path, size_t limit);

} // namespace keyspell
