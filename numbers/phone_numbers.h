#pragma once
// libphonenumber's answers for the number reader, from the module
// libkeyspell-phonenumbers.so, loaded when the first number needs it. The
// module is looked for only where the program's own files are, by absolute
// paths from the executable's folder: beside the executable (the build
// folder, a portable copy), else in the package's private library folder
// (PREFIX/lib/x86_64-linux-gnu/keyspell for PREFIX/bin). Never in the library search path or
// the current folder, where anyone could put a module of their own.

#include "phone_numbers_interface.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace keyspell {

// The module cannot be loaded; the message says why, starting "cannot read
// numbers with a country code: ".
struct PhoneNumbersMissing : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The module's answers; throws PhoneNumbersMissing, the same each time, when
// it cannot be loaded.
const PhoneNumbersInterface &phoneNumbers();

// The folders that may hold the module, in the order they are tried, for an
// executable in `executableDir` (an absolute path).
std::vector<std::string> phoneNumbersModuleDirs(const std::string &executableDir);

} // namespace keyspell
