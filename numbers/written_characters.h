#pragma once
// The characters of a written phone number, as copied from anywhere: ASCII
// and Unicode digits (Arabic-Indic, full-width, ...), keypad letters, a
// leading + and a tel: link, with spaces, hyphens, dashes, dots, slashes and
// parentheses of any script between them.

#include "keyletters.h"
#include "keyspell_error.h"

#include <string>

namespace keyspell {

struct WrittenCharacters {
    bool plus = false;      // a + before the first digit
    std::string digits;     // ASCII digits, letters as their keys' digits
    size_t lettersFrom = 0; // digits from here on were written as letters
};

// Reads `text`; answers false with the error in `error` for a character that
// is no digit, keypad letter or separator, or a + after the first digit, or
// bytes that are not UTF-8.
// Throws PhoneNumbersMissing for a non-ASCII character that is no separator
// when libphonenumber's module, which knows Unicode's digits, is missing.
bool readWrittenCharacters(const std::string &text, KeypadKind keypad, WrittenCharacters &written, Error &error);

// Whether `ch` is one of the separators written between a number's digits
// (spaces, hyphens, dashes, dots, slashes, parentheses, direction marks).
bool isNumberSeparator(char32_t ch);

} // namespace keyspell
