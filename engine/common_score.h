#pragma once
// The score of the ranking by commonness: each piece of a keyspell costs
// something, and the keyspell whose pieces cost least in all comes first.
//   a word       PieceCost plus the cost of its level: a common word costs
//                little, a rare one much, a word no list graded the most;
//                a word of one letter OneLetterCost more
//   digits       PieceCost plus DigitCost for each digit of the run
// So a phrase of two everyday words beats one obscure word of the same
// letters, a keyspell of fewer pieces beats one of more when their words are
// as common, and digits come after almost any word. Two keyspells of one
// score keep the order of the ranking by length.

#include <cstdint>

namespace keyspell {

namespace common_score {

constexpr unsigned PieceCost = 6;
constexpr unsigned DigitCost = 9;
// The cost of a word of no known level, the most a level costs.
constexpr unsigned UnknownWordCost = 18;
// What a word of one letter costs more: A and I fit between any digits, and
// are rarely what a keyspell means.
constexpr unsigned OneLetterCost = 6;

// The cost of a word by its level (word_levels.h): the levels of English word
// lists graded by commonness (10 to 95; about 4,000 everyday words are at 10),
// each step up costing more than the last, as the lists grow about twice as
// long from one level to the next.
constexpr unsigned levelCost(uint8_t level)
{
    return level == 0   ? UnknownWordCost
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
}

constexpr unsigned wordCost(uint8_t level, unsigned letters)
{
    return PieceCost + levelCost(level) + (letters == 1 ? OneLetterCost : 0);
}
constexpr unsigned digitsCost(unsigned digits) { return PieceCost + DigitCost * digits; }

// The most a keyspell of ten digits can score: every digit its own piece.
constexpr unsigned MostScore =
    10 * (PieceCost + (UnknownWordCost + OneLetterCost > DigitCost ? UnknownWordCost + OneLetterCost : DigitCost));
constexpr int ScoreBits = 9;
static_assert(MostScore < (1u << ScoreBits), "a score fits its field");

} // namespace common_score

} // namespace keyspell
