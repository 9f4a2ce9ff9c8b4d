#pragma once
// The three ways of turning a number into keyspells.

#include "dictionary.h"

#include <string>

namespace keyspell {

enum TMakeMode { mmAllReal = 0, mmSomeReal = 1, mmJustLetters = 2 };

// piece when prefix is empty, else prefix + " " + piece.
std::string JoinChunk(const std::string &prefix, const std::string &piece);

// Dictionary words only; a lone 0 or 1 stands for itself. Appends to out.
void MakeAllReal(TWordDictionary &dict, const std::string &number, StringList &out);
// Words and runs of digits with at least one word long enough, ranked. Appends to out.
void MakeSomeReal(TWordDictionary &dict, const std::string &number, StringList &out);
// Best first: longest single word, then most letters, then the text itself.
void RankSomeReal(const std::string &number, StringList &out);
// Every letter combination; 0 and 1 stay digits. Needs no dictionary.
void MakeJustLetters(const std::string &number, StringList &out);

// Runs the generator of `mode`; the dictionary must already be open for the
// dictionary modes.
void MakeKeyspells(TMakeMode mode, TWordDictionary &dict, const std::string &number, StringList &out);

} // namespace keyspell
