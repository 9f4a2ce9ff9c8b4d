#pragma once
// A phone number as people write it: digits and keypad letters, with spaces,
// hyphens, dots, parentheses and a leading + for readability.

#include "keyletters.h"
#include "keyspell_error.h"

#include <string>

namespace keyspell {

// Turns `text` into its digits, letters on the keypad's keys. Answers false
// with the error in `error` when a character has no key or the number has no
// digits or more than ten.
bool parsePhoneNumber(const std::string &text, std::string &digits, Error &error,
                      KeypadKind keypad = KeypadKind::Classic);

} // namespace keyspell
