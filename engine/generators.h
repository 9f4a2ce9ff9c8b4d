#pragma once
// The three ways of turning a number into keyspells.

#include "dictionary.h"
#include "keyspell_sink.h"
#include "ranked_keyspells.h"
#include "ranking.h"

#include <string>

namespace keyspell {

enum class MakeMode { AllReal, SomeReal, JustLetters };

// piece when prefix is empty, else prefix + " " + piece.
std::string joinChunk(const std::string &prefix, const std::string &piece);

// Dictionary words only; a lone 0 or 1 stands for itself. Appends to out.
void makeAllReal(Dictionary &dict, const std::string &number, StringList &out);
// Words and runs of digits with at least one word long enough, ranked. Appends to out.
void makeSomeReal(Dictionary &dict, const std::string &number, StringList &out);
// RankSomeReal, the order of Some real words, is declared in ranking.h.
// Every letter combination; 0 and 1 stay digits. Needs no dictionary.
void makeJustLetters(const std::string &number, StringList &out);

// Runs the generator of `mode`; the dictionary must already be open for the
// dictionary modes.
void makeKeyspells(MakeMode mode, Dictionary &dict, const std::string &number, StringList &out);

// The same generators handing each result to a sink, for callers that keep
// only some results or write them out at once. The sink may end a run early.
void makeAllReal(Dictionary &dict, const std::string &number, KeyspellSink &out);
void makeJustLetters(const std::string &number, KeyspellSink &out);
// Fills `out` with the ranked results, only the first `limit` when limit > 0;
// they are exactly the first of the full ranked list.
void makeSomeReal(Dictionary &dict, const std::string &number, size_t limit, RankedKeyspells &out);

} // namespace keyspell
