#pragma once
// libphonenumber's answers for the number reader, from the module
// libkeyspell-phonenumbers.so, loaded when the first number needs it, from
// the program's own folders only (program_module.h).

#include "keyspell_error.h"
#include "phone_numbers_interface.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace keyspell {

// The module cannot be loaded: ErrorCode::PhoneNumbersMissing, with why.
struct PhoneNumbersMissing : KeyspellError {
    explicit PhoneNumbersMissing(const std::string &why) : KeyspellError(Error(ErrorCode::PhoneNumbersMissing, {why}))
    {
    }
};

// The module's answers; throws PhoneNumbersMissing, the same each time, when
// it cannot be loaded.
const PhoneNumbersInterface &phoneNumbers();

} // namespace keyspell
