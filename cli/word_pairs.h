#pragma once
// Which words follow which more often than by chance, from counts of word
// pairs in running text: the "\2-grams:" section of a language model in
// ARPA-like text, lines COUNT FIRST SECOND, with its "\1-grams:" section of
// lines COUNT WORD on the same scale (Onboard's models, or what
// sphinx-word-counts makes of a CMU Sphinx model). A pair takes off its
// second word's cost ten times log10 of how much more often that word
// follows the first than it comes at all: CALL NOW is then a phrase, not two
// words that happen to meet. Words are taken as the dictionary stores them,
// as in word_counts.h.

#include "word_counts.h"
#include "word_levels.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace keyspell {

class WordPairs {
public:
    // Reads the counts in `path`; throws InOutError when the file cannot be
    // read or counts no word.
    static WordPairs read(const std::string &path);
    // Counts from lines COUNT WORD and COUNT FIRST SECOND (for tests).
    static WordPairs fromLines(const std::vector<std::string> &lines);

    // The pairs that could be stored, counted.
    size_t size() const { return pairs_.size(); }
    // What the pair FIRST SECOND takes off SECOND's cost in tenths of a
    // decade, rounded: 0 when it is not counted or is not more often together
    // than by chance.
    unsigned bonus(const std::string &first, const std::string &second) const;

    // The pairs of records of the dictionary `image` (a sound one) whose
    // bonus is 1 or more.
    std::vector<WordPair> ofRecords(const std::vector<unsigned char> &image) const;

private:
    void take(const std::string &line);
    unsigned bonusOf(uint64_t together, uint64_t first, uint64_t second) const;

    WordCounts words_;
    std::unordered_map<std::string, uint64_t> pairs_; // by "FIRST SECOND"
};

} // namespace keyspell
