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

} // namespace keyspell
