#pragma once
// The program's version record: its file version and copyright strings, set by
// the build. Either may be missing.

#include <QString>
#include <optional>

namespace keyspell {

struct VersionRecord {
    std::optional<QString> fileVersion;
    std::optional<QString> legalCopyright;
};

// The record the build gave this program.
VersionRecord programVersionRecord();

} // namespace keyspell
