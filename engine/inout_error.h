#pragma once
#include "keyspell_error.h"

#include <string>
#include <sys/stat.h>

namespace keyspell {

// A failed open, seek, read or write of a file.
class InOutError : public KeyspellError {
public:
    explicit InOutError(ErrorCode code, std::vector<std::string> values = {});
    explicit InOutError(Error error) : KeyspellError(std::move(error)) {}

    // The dictionary's error for an operating-system error number (errno):
    // FileNotFound, FileAccessDenied, else SystemError.
    static InOutError fromErrno(int error);
    // SystemError: the system's own text for an error number ("Permission
    // denied", "No space left on device"), for the user's own files.
    static InOutError fromSystem(int error);
    // NotARegularFile or SymlinkToNotRegular, naming what the file is.
    static InOutError notRegular(unsigned mode, ErrorCode code = ErrorCode::NotARegularFile);
    // The same error about `path`.
    InOutError about(const std::string &path) const;
};

// A lookup that met a record no sound dictionary holds: DamagedDictionary,
// with the path, the record and the section.
class DamagedDictionary : public InOutError {
public:
    using InOutError::InOutError;
};

// The status of the open file `fd`. A folder fails as reading it would;
// anything else that is not a regular file (a device, a FIFO) fails with `notRegular`.
struct stat regularFileStatus(int fd, ErrorCode notRegular);
// The same file's size.
long long regularFileSize(int fd, ErrorCode notRegular);

} // namespace keyspell
