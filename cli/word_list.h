#pragma once
// Reading a word list: UTF-8 text, one word a line, in bounded memory.

#include "word_filter.h"

#include <string>

namespace keyspell {

// No word is longer than ten letters; a line this long holds none.
constexpr size_t MaxWordListLine = 256;

// Feeds every line of the list at `path` (a file, a FIFO, /dev/stdin ...) to
// `filter`; answers how many lines were longer than MaxWordListLine bytes and
// were skipped. Throws InOutError when the list cannot be read or holds a
// NUL byte, which no text does.
size_t readWordList(const std::string &path, WordFilter &filter);

} // namespace keyspell
