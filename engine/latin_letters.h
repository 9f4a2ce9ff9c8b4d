#pragma once
// Accented Latin letters folded to the letters a phone keypad carries, as a
// phone does when a word with accents is typed on it.

#include <string>
#include <string_view>

namespace keyspell {

// `text` (UTF-8) with each letter of the Latin-1 Supplement and Latin
// Extended-A blocks written as its base letter or letters, in the same case
// (é -> e, Ñ -> N, ß -> ss, Æ -> AE, œ -> oe), and combining accents dropped.
// Everything else, invalid UTF-8 included, is kept as it is.
std::string foldLatinLetters(std::string_view text);

// The base letters of one accented letter (UTF-8), as foldLatinLetters writes
// them: "E" for É, "ss" for ß; empty for any other character, and for the
// dotless i, the long s and the kra, letters of their own whose capitals or
// look would be taken for a letter of the keypad.
std::string foldAccentedLetter(std::string_view character);

} // namespace keyspell
