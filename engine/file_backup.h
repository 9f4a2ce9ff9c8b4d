#pragma once
// The pieces of writing a file that a reader needs too: where a file's
// temporaries and its backup are named, and putting back the earlier contents
// of a write in place that was cut short. Kept apart from replaceFile, so that
// a program that only reads files links nothing of what copying a file's
// identity takes (libacl, libattr).

#include <csignal>
#include <cstddef>
#include <string>
#include <vector>

namespace keyspell {

// Temporary files are named ".NAME.keyspell-XXXXXX" beside the file NAME;
// the backup of a file written in place ".NAME.keyspell-~saved".
constexpr size_t TemporaryTailLength = 6; // mkstemp's XXXXXX
inline constexpr char BackupTail[] = "~saved";
std::string temporaryPrefix(const std::string &target);
std::string backupPathOf(const std::string &target);

// Writes all `size` bytes at the file's offset. Throws InOutError.
void writeAll(int fd, const void *bytes, size_t size);
// The file's contents from its start. Throws InOutError.
std::vector<unsigned char> wholeContents(int fd);
// Makes renames and removals in the target's folder reach the disk.
void syncFolderOf(const std::string &target);
// Writers in place of one file take turns, and whoever undoes a write cut
// short waits for a write still going on: the lock is on the file itself.
void lockForWriting(int fd);
// Writes `size` bytes over the file's own, from its start, and syncs them.
// The space is claimed first, so that a full disk mostly fails before
// anything is changed.
void overwrite(int fd, const void *bytes, size_t size);
// Puts the earlier contents back into the target (open as `fd`, locked) from
// the backup a write in place cut short left beside it, and removes the
// backup. Answers false when there is no backup of ours.
bool restoreFromBackup(const std::string &target, int fd);

// Holds back the signals that end a program (Ctrl+C, a closed terminal, a
// logout) while a temporary file exists or a file is written in place, so that
// neither outlives the program nor is left half written by it: a signal that
// came meanwhile takes effect once the write is done.
class HeldBackSignals {
public:
    HeldBackSignals();
    ~HeldBackSignals();
    HeldBackSignals(const HeldBackSignals &) = delete;
    HeldBackSignals &operator=(const HeldBackSignals &) = delete;

private:
    sigset_t before_;
};

} // namespace keyspell
