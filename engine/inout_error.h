#pragma once
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace keyspell {

// A failed open, seek or read of a file. The message is the text the user sees.
class InOutError : public std::runtime_error {
public:
    explicit InOutError(const std::string &message) : std::runtime_error(message) {}

    // The dictionary's message for an operating-system error number (errno):
    // "File not found", "File access denied", else the system's text.
    static InOutError fromErrno(int error);
    // The system's own text for an error number ("Permission denied", "No space
    // left on device"), for the user's own files.
    static InOutError fromSystem(int error);
};

// A lookup that met a record no sound dictionary holds; the message names the file.
class DamagedDictionary : public InOutError {
public:
    using InOutError::InOutError;
};

// What kind of file a mode is, for messages: "a folder", "a FIFO", "a device" ...
const char *fileKindOf(unsigned mode);

// The status of the open file `fd`. A folder fails as reading it would;
// anything else that is not a regular file (a device, a FIFO) fails with `notRegular`.
struct stat regularFileStatus(int fd, const char *notRegular);
// The same file's size.
long long regularFileSize(int fd, const char *notRegular);

} // namespace keyspell
