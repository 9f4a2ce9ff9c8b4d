#pragma once
// Writing dictionary files: used by the dictionary builder and by tests, never
// by the phone itself, which only reads.

#include "dictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace keyspell {

// The keypad number of an uppercase word, or "" when a letter has no key (Q and
// Z on the classic keypad, anything but A to Z).
std::string numberOfWord(const std::string &word, KeypadKind keypad = KeypadKind::Classic);
// The choice index (base 3 classic, base 4 modern) of an uppercase word whose
// letters all have keys.
uint32_t choiceIndexOf(const std::string &word, KeypadKind keypad = KeypadKind::Classic);

// The bytes of a dictionary for the keypad holding `words` (uppercase, 1..10
// letters, each on a key). Words whose letters have no key are left out.
// Records are sorted by number; words of one number keep alphabetical order.
std::vector<unsigned char> buildDictionaryImage(const std::vector<std::string> &words,
                                                KeypadKind keypad = KeypadKind::Classic);

// Writes the image to `path` as ReplaceFile does (file_replace.h), refusing
// anything but a regular file or a symlink to one; throws InOutError.
void writeDictionaryFile(const std::string &path, const std::vector<std::string> &words,
                         KeypadKind keypad = KeypadKind::Classic);

} // namespace keyspell
