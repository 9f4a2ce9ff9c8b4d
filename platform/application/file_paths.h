#pragma once
// Paths between the system and Qt. The system's paths are bytes, which need
// not be UTF-8; Qt's QString cannot hold every such name, so the program keeps
// paths as bytes and makes text of them only to show them.

#include <QString>
#include <string>

namespace keyspell {

// A path as the user reads it (bytes that are no UTF-8 shown as U+FFFD).
QString displayPath(const std::string &path);
// The bytes of a path that came as text, from a file dialog say.
std::string pathBytes(const QString &path);
// `path` without repeated or trailing slashes and without "." and ".."
// components that can be resolved by the name alone, as QDir::cleanPath does,
// on the bytes.
std::string cleanPath(const std::string &path);

} // namespace keyspell
