#pragma once
// Writing dictionary files: used by the dictionary builder and by tests, never
// by the phone itself, which only reads.

#include "dictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace keyspell {

// The keypad number of an uppercase word, or "" when a letter has no key (Q, Z, ...).
std::string numberOfWord(const std::string &word);
// The base-3 choice index of an uppercase word whose letters all have keys.
uint32_t choiceIndexOf(const std::string &word);

// The bytes of a dictionary holding `words` (uppercase, 1..10 letters, no Q or Z).
// Records are sorted by number; words of one number keep alphabetical order.
std::vector<unsigned char> buildDictionaryImage(std::vector<std::string> words);

// Writes the image to `path` as ReplaceFile does (file_replace.h), refusing
// anything but a regular file or a symlink to one; throws InOutError.
void writeDictionaryFile(const std::string &path, const std::vector<std::string> &words);

} // namespace keyspell
