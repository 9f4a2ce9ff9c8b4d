#pragma once
// A generator asks for the words of the same heads of a number over and over:
// the words of each (position, length) are looked up on first use and answered
// from memory after that; a digit string met at another position is not
// looked up again. Made ready for each number with reset(), keeping its memory.

#include "dictionary.h"
#include "word_levels.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace keyspell {

class HeadWords {
public:
    // `levels`: the dictionary's, for ranking by commonness; null to rank by length.
    void reset(Dictionary &dict, std::string_view number, const WordLevels *levels = nullptr);

    // The words on the digits [pos, pos + length) as text.
    const StringList &words(size_t pos, size_t length)
    {
        Head &head = heads_[pos][length];
        return head.decoded ? head.words : decode(head, pos, length);
    }
    // The same words as ranking places (see ranked_keyspells.h), in ranked
    // order: the fields of the positions the word covers, its first one
    // marked as a piece's start, and when ranking by commonness the word's
    // cost in the score field.
    const std::vector<uint64_t> &places(size_t pos, size_t length)
    {
        // Asked for at every step of a generator: answered here once made.
        Head &head = heads_[pos][length];
        return head.placed ? head.places : place(head, pos, length);
    }
    // The costs of the same words in the ranking by commonness (common_score.h); all
    // the same without levels.
    const std::vector<unsigned> &costs(size_t pos, size_t length);
    // With levels that hold pairs (pairsRanked()): the dictionary's records
    // of the same words, in the order of words(), and in the order of
    // places() once they have been asked for.
    bool pairsRanked() const { return levels_ != nullptr && levels_->hasPairs(); }
    // With pairs ranked, once places(pos, length) has been asked for: the
    // least cost of the head's words after a word, each less the most a pair
    // takes off it, and the most a pair takes off any of them.
    unsigned leastCostAfterAWord(size_t pos, size_t length) const { return heads_[pos][length].leastAfterAWord; }
    unsigned mostPairBonus(size_t pos, size_t length) const { return heads_[pos][length].mostPairBonus; }
    // With pairs ranked: the pairs into the words of head (pos, length), read
    // on first use, or all pairs once a long run has read them all.
    const PairBlock *pairsOf(size_t pos, size_t length)
    {
        if (levels_->allPairsRead())
            return &levels_->allPairs();
        Head &head = *lookedUp(pos, length).same;
        if (!head.pairsRead) {
            head.pairsRead = true;
            const auto [least, most] = std::minmax_element(head.records.begin(), head.records.end());
            if (least != head.records.end())
                levels_->readPairs(*least, *most + 1, head.pairs);
        }
        return &head.pairs;
    }
    const std::vector<uint32_t> &records(size_t pos, size_t length) { return lookedUp(pos, length).same->records; }
    // The record of word w of places(pos, length), and its signature of the
    // words before it (PairBlock::signatureOf), kept beside its places so
    // that a generator finds both in the cache: a short head's are read from
    // the table of all short heads, not copied for every number.
    struct PlacedWord {
        uint32_t record, signature;
    };
    const PlacedWord &placedWord(size_t pos, size_t length, size_t w) const
    {
        const Head &head = heads_[pos][length];
        return head.shortRecords != NotMet ? shortRecords_[head.shortRecords + w] : head.placedRecords[w];
    }

private:
    struct Head {
        bool looked = false, decoded = false, placed = false;
        Head *same = nullptr; // the head that looked these digits up: another one, or this
        uint64_t digits = 0;  // its digits, four bits each, to tell heads of the same digits
        std::vector<uint32_t> choices;
        std::vector<unsigned> costs;   // of the words, with levels
        std::vector<uint32_t> records; // and their records, with pairs
        StringList words;
        std::vector<uint64_t> places;
        std::vector<PlacedWord> placedRecords; // the records in the order of places, with pairs
        uint32_t shortRecords = UINT32_MAX;    // or where they start in shortRecords_
        bool pairsRead = false;                // pairs: the pairs into its records, once read
        PairBlock pairs;
        unsigned leastAfterAWord = 0, mostPairBonus = 0; // with pairs, once placed
    };
    Head &lookedUp(size_t pos, size_t length);
    const StringList &decode(Head &head, size_t pos, size_t length);
    const std::vector<uint64_t> &place(Head &head, size_t pos, size_t length);
    const std::vector<uint64_t> &placeShort(Head &head, size_t pos, size_t length, uint32_t value);
    // With pairs: sorts the places from `first` on into ranked order, and their records alike.
    void sortPlaces(std::vector<uint64_t> &places, std::vector<PlacedWord> &records, size_t first);
    // Appends the places of the words head (pos, length) looked up, were they
    // at `at`, and with pairs their records.
    void appendPlaces(size_t pos, size_t length, size_t at, std::vector<uint64_t> &places,
                      std::vector<PlacedWord> &records);

    Dictionary *dict_ = nullptr;
    const WordLevels *levels_ = nullptr;
    std::string number_;
    Head heads_[MaxDigits][MaxDigits + 1];
    uint32_t lengthsFrom_[MaxDigits] = {}; // Dictionary::lengthsFrom() of each position
    // By length: the digits looked up so far, and the heads that looked them up.
    uint64_t lookedDigits_[MaxDigits + 1][MaxDigits];
    Head *lookedHeads_[MaxDigits + 1][MaxDigits];
    int lookedCount_[MaxDigits + 1] = {};

    // The ranked places at position 0 of the words of every head of up to
    // ShortLength digits met so far, over all numbers: numbers one after
    // another meet the same few thousand short heads again and again. Made
    // once ShortHeadsAfter numbers have come, and kept while the dictionary
    // and levels are the ones they were made from.
    static constexpr size_t ShortLength = 4;
    static constexpr uint32_t NotMet = UINT32_MAX;
    struct ShortHead {
        uint32_t first = NotMet; // in shortPlaces_
        uint32_t count = 0;
        unsigned leastAfterAWord = 0, mostPairBonus = 0; // with pairs
    };
    // Whether the pairs into the words of a head at `pos` are needed: no word
    // comes before one at position 0, so its pairs are not read for one
    // number; the table of short heads, made once all pairs are read, holds
    // them for every position.
    bool pairsMatterAt(size_t pos) const { return pairsRanked() && (pos > 0 || levels_->allPairsRead()); }
    // With pairs: the head's leastAfterAWord and mostPairBonus, from the
    // words' costs and records in the order looked up.
    void boundPairs(Head &head, size_t pos, size_t length);
    // Where the slots of heads of k digits start, each at the digits' value
    // from there: (10^k - 10) / 9. The last is the count of all slots.
    static constexpr uint32_t SlotsBefore[ShortLength + 2] = {0, 0, 10, 110, 1110, 11110};
    std::vector<ShortHead> shortHeads_;
    std::vector<uint64_t> shortPlaces_;
    std::vector<PlacedWord> shortRecords_;           // their records, with pairs
    uint64_t shortDictionary_ = 0, shortLevels_ = 0; // the generations they were made from
    static constexpr unsigned ShortHeadsAfter = 64;
    unsigned numbersSinceChange_ = 0;
    std::vector<uint32_t> records_;                        // a lookup's record numbers, reused
    std::vector<std::pair<uint64_t, PlacedWord>> sorting_; // places with their records, reused
};

} // namespace keyspell
