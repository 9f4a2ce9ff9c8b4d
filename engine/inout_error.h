#pragma once
#include <stdexcept>
#include <string>

namespace keyspell {

// A failed open, seek or read of a file. The message is the text the user sees.
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(const std::string &message) : std::runtime_error(message) {}

    // The message for an operating-system error number (errno).
    static EInOutError FromErrno(int error);
};

// The size of the open file `fd`. A folder fails as reading it would; anything
// else that is not a regular file (a device, a FIFO) fails with `notRegular`.
long long RegularFileSize(int fd, const char *notRegular);

} // namespace keyspell
