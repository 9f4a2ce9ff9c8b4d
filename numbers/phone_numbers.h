#pragma once
// libphonenumber's answers for the number reader, from the module
// libkeyspell-phonenumbers.so, loaded when the first number needs it, from
// the program's own folders only (program_module.h).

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

} // namespace keyspell
