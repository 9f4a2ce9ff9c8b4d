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

} // namespace keyspell
