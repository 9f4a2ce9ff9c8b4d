#pragma once
// The score of the ranking by commonness: each piece of a keyspell costs
// something, and the keyspell whose pieces cost least in all comes first.
// Costs are in tenths of a decade (decibels) of rarity, so a word's cost is
// its information in a count of words, and the costs of the words of a phrase
// add up as their frequencies multiply:
//   a word       PieceCost plus the word's cost: ten times -log10 of its
//                share of the words counted, a word the count missed rarer
//                than any counted word of its length (the builder writes
//                both into the levels file); a word of one letter
//                OneLetterCost more
//   digits       PieceCost plus DigitCost for each digit of the run
// A piece costs a decade: a phrase of two words beats one word only when its
// words are together ten times more likely, so CARPET comes before CAR PET.
// A digit costs six decades, as much as a word at the floor of the counts (one in a
// million): a keyspell leaves a digit as it is only where no counted word
// would cover it. A word of one letter costs a digit more: A and I fit
// between any digits and are rarely what a keyspell means, so a lone one
// never stands in for a digit. Two keyspells of one score keep the order of
// the ranking by length.
// A word after a word it follows more often than by chance costs less: ten
// times log10 of how much more often, but at most half a piece's cost, so
// that a set phrase (JET BLUE, PACKS AT) costs between one word and two words
// of its words' rarity. The cap also keeps the bound on what the words still
// to come can cost close, which the search for the best few depends on: at a
// whole piece's cost a batch ranked by commonness took a seventh longer.

#include <cstdint>

namespace keyspell {

namespace common_score {

constexpr unsigned PieceCost = 10;
constexpr unsigned DigitCost = 60;
constexpr unsigned OneLetterCost = DigitCost;
constexpr unsigned MostPairBonus = PieceCost / 2;

// Levels files of graded lists (versions 1 and 2 of the format) give a level,
// not a cost: each step of the lists' levels is about twice as long as the
// one before, so a level's cost grows by about 3 (a doubling) a step, from
// the frequency of the lists' everyday words.
constexpr unsigned levelCost(uint8_t level)
{
    constexpr unsigned Everyday = 40, Doubling = 3;
    const unsigned steps = level == 0    ? 18
                           : level <= 10 ? 0
                           : level <= 20 ? 1
                           : level <= 35 ? 3
                           : level <= 40 ? 5
                           : level <= 50 ? 7
                           : level <= 55 ? 8
                           : level <= 60 ? 9
                           : level <= 70 ? 11
                           : level <= 80 ? 14
                                         : 16;
    return Everyday + Doubling * steps;
}
// The most a word can cost, in either kind of levels file.
constexpr unsigned MostLevelCost = levelCost(0);
constexpr unsigned MostWordCost = 250;

// A word's cost from the byte of its record: a cost, or a level when
// `isLevel`. Without a levels file every word costs the same.
constexpr unsigned wordCost(uint8_t stored, bool isLevel, unsigned letters)
{
    return PieceCost + (isLevel ? levelCost(stored) : stored) + (letters == 1 ? OneLetterCost : 0);
}
constexpr unsigned digitsCost(unsigned digits) { return PieceCost + DigitCost * digits; }

// The most a keyspell of ten digits can score: every digit its own piece.
constexpr unsigned MostScore = 10 *
                               (PieceCost +
                                (MostWordCost + OneLetterCost > DigitCost ? MostWordCost + OneLetterCost : DigitCost));
constexpr int ScoreBits = 12;
static_assert(MostScore < (1u << ScoreBits), "a score fits its field");
static_assert(MostLevelCost <= MostWordCost, "a level costs no more than a word can");

} // namespace common_score

} // namespace keyspell
