#pragma once
// The three ways of turning a number into keyspells. Every caller, the phone
// and the command-line programs alike, makes them through KeyspellMaker.

#include "dictionary.h"
#include "head_words.h"
#include "keyspell_sink.h"
#include "ranked_keyspells.h"
#include "word_levels.h"

#include <string>

namespace keyspell {

enum class MakeMode { AllReal, SomeReal, JustLetters };

// Dictionary words only; a lone 0 or 1 stands for itself. With the
// dictionary's `levels`, ranked by commonness (common_score.h), ties in the
// order they are made; without, in the order they are made.
void makeAllReal(Dictionary &dict, const std::string &number, HeadWords &heads, KeyspellSink &out,
                 const WordLevels *levels = nullptr);
// Every letter combination on the keypad's letters; 0 and 1 stay digits.
// Needs no dictionary.
void makeJustLetters(const std::string &number, KeyspellSink &out, KeypadKind keypad = KeypadKind::Classic);
// Words and runs of digits with at least one word long enough, into `out` in
// ranked order; only the first `limit` when limit > 0, exactly the first of
// the full ranked list. The dictionary modes spell with the letters of the
// keypad the dictionary is for. With the dictionary's `levels`, ranked by
// commonness first (common_score.h).
void makeSomeReal(Dictionary &dict, const std::string &number, size_t limit, HeadWords &heads, RankedKeyspells &out,
                  const WordLevels *levels = nullptr);

// Makes the keyspells of one number after another, keeping its working memory
// between them.
class KeyspellMaker {
public:
    // best: hand over only the first `best` keyspells of each number (0: all).
    // keypad: the letters of Just letters.
    explicit KeyspellMaker(size_t best = 0, KeypadKind keypad = KeypadKind::Classic) : best_(best), keypad_(keypad) {}
    void setKeypad(KeypadKind keypad) { keypad_ = keypad; }
    KeypadKind keypad() const { return keypad_; }
    // Ranks the dictionary modes by commonness with the dictionary's levels,
    // which must outlive the maker's use of them; null (or empty levels): by
    // length, the dictionary modes' own order.
    void rankByCommonness(const WordLevels *levels) { levels_ = levels; }

    // Hands the keyspells of `number` in the mode's order to `out`, which may
    // stop them. The dictionary must be open for the dictionary modes.
    void make(MakeMode mode, Dictionary &dict, const std::string &number, KeyspellSink &out);
    // Some real words left as ranked keys, each text made only when asked for
    // (RankedKeyspells::at): for a list that shows a few of tens of thousands
    // at a time. Valid until the next make.
    const RankedKeyspells &makeRanked(Dictionary &dict, const std::string &number);
    // Takes the memory the ranking of `results` results needs on this keypad
    // now, rather than in the middle of the first make.
    void reserve(size_t results) { ranked_.reserve(keypad_, results); }

private:
    size_t best_;
    KeypadKind keypad_;
    const WordLevels *levels_ = nullptr;
    HeadWords heads_;
    RankedKeyspells ranked_;
};

} // namespace keyspell
