#pragma once
// The command-line programs' description of an error, in the user's language.

#include "keyspell_error.h"

#include <string>

namespace keyspell {

// "PATH: " when the error names a file, then what went wrong: "File not
// found", "the number has 16 digits; at most 15 are allowed".
std::string describeError(const Error &error);

} // namespace keyspell
