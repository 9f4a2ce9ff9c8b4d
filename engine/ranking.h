#pragma once
// The order of Some real words: the results with the longest single word first;
// among equals, those with the most letters; then the results' own text, a
// space before the digits and the digits before the letters, a string before
// any longer one that begins with it.

#include "dictionary.h"

#include <string>
#include <string_view>

namespace keyspell {

// The two numbers that rank a result of a number of `length` digits: the length
// less the longest run of letters, and less the count of letters.
struct RankCounts {
    int fromLongest;
    int fromLetters;
};
RankCounts countsOf(std::string_view keyspell, int length);

// Best first: longest single word, then most letters, then the text itself.
void rankSomeReal(const std::string &number, StringList &out);

} // namespace keyspell
