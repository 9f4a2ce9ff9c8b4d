#pragma once
// A generator asks for the words of the same heads of a number over and over:
// the words of each (position, length) are looked up on first use and answered
// from memory after that; a digit string met at another position is not
// looked up again. Made ready for each number with reset(), keeping its memory.

#include "dictionary.h"
#include "word_levels.h"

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
    // The levels the words are ranked by, or null.
    const WordLevels *levels() const { return levels_; }
    const std::vector<uint32_t> &records(size_t pos, size_t length) { return lookedUp(pos, length).same->records; }
    const std::vector<uint32_t> &placedRecords(size_t pos, size_t length) const
    {
        return heads_[pos][length].placedRecords;
    }

private:
    struct Head {
        bool looked = false, decoded = false, placed = false;
        const Head *same = nullptr; // the head that looked these digits up: another one, or this
        uint64_t digits = 0;        // its digits, four bits each, to tell heads of the same digits
        std::vector<uint32_t> choices;
        std::vector<unsigned> costs;   // of the words, with levels
        std::vector<uint32_t> records; // and their records, with pairs
        StringList words;
        std::vector<uint64_t> places;
        std::vector<uint32_t> placedRecords; // the records in the order of places, with pairs
    };
    Head &lookedUp(size_t pos, size_t length);
    const StringList &decode(Head &head, size_t pos, size_t length);
    const std::vector<uint64_t> &place(Head &head, size_t pos, size_t length);
    const std::vector<uint64_t> &placeShort(Head &head, size_t pos, size_t length, uint32_t value);
    // Sorts the places from `first` on into ranked order, and with pairs their records alike.
    void sortPlaces(std::vector<uint64_t> &places, std::vector<uint32_t> &records, size_t first);
    // Appends the places of the words head (pos, length) looked up, were they
    // at `at`, and with pairs their records.
    void appendPlaces(size_t pos, size_t length, size_t at, std::vector<uint64_t> &places,
                      std::vector<uint32_t> &records);

    Dictionary *dict_ = nullptr;
    const WordLevels *levels_ = nullptr;
    std::string number_;
    Head heads_[MaxDigits][MaxDigits + 1];
    uint32_t lengthsFrom_[MaxDigits] = {}; // Dictionary::lengthsFrom() of each position
    // By length: the digits looked up so far, and the heads that looked them up.
    uint64_t lookedDigits_[MaxDigits + 1][MaxDigits];
    const Head *lookedHeads_[MaxDigits + 1][MaxDigits];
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
    };
    // Where the slots of heads of k digits start, each at the digits' value
    // from there: (10^k - 10) / 9. The last is the count of all slots.
    static constexpr uint32_t SlotsBefore[ShortLength + 2] = {0, 0, 10, 110, 1110, 11110};
    std::vector<ShortHead> shortHeads_;
    std::vector<uint64_t> shortPlaces_;
    std::vector<uint32_t> shortRecords_;             // their records, with pairs
    uint64_t shortDictionary_ = 0, shortLevels_ = 0; // the generations they were made from
    static constexpr unsigned ShortHeadsAfter = 64;
    unsigned numbersSinceChange_ = 0;
    std::vector<uint32_t> records_;                      // a lookup's record numbers, reused
    std::vector<std::pair<uint64_t, uint32_t>> sorting_; // places with their records, reused
};

} // namespace keyspell
