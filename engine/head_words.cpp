/*
 * Finds the dictionary words for each stretch of a number's digits and turns them into sortable
 * keys. reset() must come first for each number; it marks the heads as not looked up, and the
 * lookups wait for the first request. lookedUp() fetches choices and costs, decode() makes text of
 * them, and place() makes keys in ranked order. Heads with equal digits share one lookup through
 * `same`. In a long run of numbers, short heads also share a table of keys that lasts until the
 * dictionary or the levels change.
 */
#include "head_words.h"

#include "common_score.h"
#include "keyletters.h"
#include "ranked_keyspells.h"

#include <algorithm>

namespace keyspell {

void HeadWords::reset(Dictionary &dict, std::string_view number, const WordLevels *levels)
{
    dict_ = &dict;
    // Empty levels count as none, so the other methods need test only this pointer.
    levels_ = levels != nullptr && !levels->empty() ? levels : nullptr;
    number_.assign(number);
    std::fill(std::begin(lookedCount_), std::end(lookedCount_), 0);
    // 0 stands for no levels, so turning levels on or off also empties the table, whose stored
    // keys hold scores.
    const uint64_t levelsGeneration = levels_ ? levels_->generation() : 0;
    if (dict.generation() != shortDictionary_ || levelsGeneration != shortLevels_) {
        shortHeads_.clear();
        shortPlaces_.clear();
        shortRecords_.clear();
        shortDictionary_ = dict.generation();
        shortLevels_ = levelsGeneration;
        numbersSinceChange_ = 0;
    }
    // Only a run of many numbers repays the table's memory, and reading all
    // the pairs rather than those of each number's heads.
    if (++numbersSinceChange_ == ShortHeadsAfter) {
        // Reached once after each change, as the test is for equality; the slots then fill as
        // heads are met and serve the numbers that follow.
        shortHeads_.assign(SlotsBefore[ShortLength + 1], ShortHead{});
        if (levels_ && levels_->hasPairs())
            levels_->readAllPairs(); // damaged, they are still read head by head, each checked
    }
    for (size_t pos = 0; pos < number.size(); ++pos) {
        lengthsFrom_[pos] = dict.lengthsFrom(number.substr(pos));
        uint64_t digits = 0;
        for (size_t length = 1; pos + length <= number.size(); ++length) {
            Head &head = heads_[pos][length];
            head.looked = head.decoded = head.placed = false;
            head.same = nullptr;
            // Four bits a digit: "43" gives 4 * 16 + 3 = 67. "03" and "3" both give 3, so these
            // values are compared only between heads of one length.
            digits = digits * 16 + static_cast<unsigned char>(number[pos + length - 1]) % 16;
            head.digits = digits;
        }
    }
}

HeadWords::Head &HeadWords::lookedUp(size_t pos, size_t length)
{
    Head &head = heads_[pos][length];
    if (head.looked)
        return head;
    head.looked = true;
    head.choices.clear();
    if (!(lengthsFrom_[pos] >> length & 1)) {
        // No word of this length starts as these digits do: nothing to look up.
        head.same = &head;
        // Heads are reused from number to number, so what an earlier one left must go; readers
        // then find empty lists through `same`.
        head.costs.clear();
        head.records.clear();
        head.pairsRead = false;
        return head;
    }
    // Digits met before at another position are not looked up again.
    const uint64_t *looked = lookedDigits_[length];
    for (int i = 0; i < lookedCount_[length]; ++i) {
        if (looked[i] == head.digits) {
            // This head's own costs and records are left as they were, so they must be read
            // through `same`.
            head.same = lookedHeads_[length][i];
            return head;
        }
    }
    lookedDigits_[length][lookedCount_[length]] = head.digits;
    lookedHeads_[length][lookedCount_[length]++] = &head;
    head.same = &head;
    head.costs.clear();
    head.records.clear();
    head.pairsRead = false;
    if (levels_) {
        std::vector<uint32_t> &records = records_;
        records.clear();
        // Choices and records must come back in step: costs are made from the records but read by
        // the index of the choice.
        dict_->lookupChoices(std::string_view(number_).substr(pos, length), head.choices, &records);
        const bool isLevel = levels_->kind() == LevelsKind::Levels;
        for (const uint32_t record : records)
            head.costs.push_back(
                common_score::wordCost(levels_->level(record), isLevel, static_cast<unsigned>(length)));
        if (levels_->hasPairs())
            head.records = records;
    } else {
        dict_->lookupChoices(std::string_view(number_).substr(pos, length), head.choices);
        head.costs.assign(head.choices.size(),
                          common_score::wordCost(UnknownLevel, true, static_cast<unsigned>(length)));
    }
    return head;
}

const StringList &HeadWords::decode(Head &head, size_t pos, size_t length)
{
    lookedUp(pos, length);
    head.decoded = true;
    head.words.clear();
    const std::string_view digits = std::string_view(number_).substr(pos, length);
    for (const uint32_t choice : head.same->choices)
        head.words.push_back(Dictionary::decodeCombination(choice, digits, dict_->keypad()));
    return head.words;
}

const std::vector<uint64_t> &HeadWords::place(Head &head, size_t pos, size_t length)
{
    if (length <= ShortLength && !shortHeads_.empty()) {
        // The slot is the digits' decimal value within their length: "043" is slot 43 of length 3,
        // "43" slot 43 of length 2. Any other character ends the loop early, and the head is
        // placed without the table.
        uint32_t value = 0;
        size_t j = 0;
        for (; j < length && number_[pos + j] >= '0' && number_[pos + j] <= '9'; ++j)
            value = value * 10 + static_cast<uint32_t>(number_[pos + j] - '0');
        if (j == length)
            return placeShort(head, pos, length, value);
    }
    lookedUp(pos, length);
    head.placed = true;
    head.places.clear();
    head.placedRecords.clear();
    head.shortRecords = NotMet;
    appendPlaces(pos, length, pos, head.places, head.placedRecords);
    if (pairsRanked()) {
        sortPlaces(head.places, head.placedRecords, 0);
        boundPairs(head, pos, length);
    } else {
        // In ranked order, so that a generator can stop at the first word that ranks too low.
        std::sort(head.places.begin(), head.places.end());
    }
    return head.places;
}

// Needs the head looked up, as it reads through `same`. The least cost after a word need not be
// that of the cheapest word: costs 9 and 12 with bonuses 1 and 6 give 8 and 6, so the least is 6
// and the most bonus 6.
void HeadWords::boundPairs(Head &head, size_t pos, size_t length)
{
    head.leastAfterAWord = head.mostPairBonus = 0;
    if (!pairsMatterAt(pos))
        return; // no word before one at position 0
    const PairBlock *pairs = pairsOf(pos, length);
    const Head &looked = *head.same;
    unsigned least = ~0u;
    for (size_t w = 0; w < looked.records.size(); ++w) {
        const unsigned bonus = pairs->mostBonusInto(looked.records[w]);
        least = std::min(least, looked.costs[w] - bonus);
        head.mostPairBonus = std::max(head.mostPairBonus, bonus);
    }
    head.leastAfterAWord = least;
}

// Sorts only from `first` on, so that a head newly appended to the shared table leaves those
// before it in place. Each record moves with its key, since both are read by one index.
void HeadWords::sortPlaces(std::vector<uint64_t> &places, std::vector<PlacedWord> &records, size_t first)
{
    // In ranked order, so that a generator can stop at the first word that ranks too low.
    sorting_.clear();
    for (size_t i = first; i < places.size(); ++i)
        sorting_.emplace_back(places[i], records[i]);
    std::sort(sorting_.begin(), sorting_.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 0; i < sorting_.size(); ++i) {
        places[first + i] = sorting_[i].first;
        records[first + i] = sorting_[i].second;
    }
}

// An unmet slot is filled with keys made as if the head stood at position 0, so one entry serves
// every position. A head without words is stored too, with a count of 0, and is not looked up
// again.
const std::vector<uint64_t> &HeadWords::placeShort(Head &head, size_t pos, size_t length, uint32_t value)
{
    ShortHead &known = shortHeads_[SlotsBefore[length] + value];
    if (known.first == NotMet) {
        lookedUp(pos, length);
        const size_t first = shortPlaces_.size();
        appendPlaces(pos, length, 0, shortPlaces_, shortRecords_);
        if (pairsRanked())
            sortPlaces(shortPlaces_, shortRecords_, first);
        else
            std::sort(shortPlaces_.begin() + static_cast<std::ptrdiff_t>(first), shortPlaces_.end());
        // An index rather than a pointer, because shortPlaces_ may move as later heads are
        // appended.
        known.first = static_cast<uint32_t>(first);
        known.count = static_cast<uint32_t>(shortPlaces_.size() - first);
        if (pairsRanked()) {
            boundPairs(head, pos, length);
            known.leastAfterAWord = head.leastAfterAWord;
            known.mostPairBonus = head.mostPairBonus;
        }
    }
    head.placed = true;
    head.places.clear();
    head.leastAfterAWord = known.leastAfterAWord;
    head.mostPairBonus = known.mostPairBonus;
    head.shortRecords = pairsRanked() ? known.first : NotMet;
    // Moved from position 0 to pos: the positions' fields shift, the score stays.
    const int bits = RankedKeyspells::placeBits(dict_->keypad());
    const uint64_t fieldsMask = RankedKeyspells::placesMask(bits);
    // With 3 bits a place, a head at position 2 has its fields moved down 6 bits; only the masked
    // part moves, or the score would change.
    const int shift = bits * static_cast<int>(pos);
    for (uint32_t i = known.first; i < known.first + known.count; ++i) {
        const uint64_t places = shortPlaces_[i];
        head.places.push_back((places & ~fieldsMask) | (places & fieldsMask) >> shift);
    }
    return head.places;
}

// Needs lookedUp() first. `pos` says which head to read and `at` the position its keys are made
// for, which differ when the shared table is filled. With pairs ranked, one record is added per
// key, in the same order.
void HeadWords::appendPlaces(size_t pos, size_t length, size_t at, std::vector<uint64_t> &out,
                             std::vector<PlacedWord> &records)
{
    const Head &head = heads_[pos][length];
    const KeypadKind keypad = dict_->keypad();
    const int bits = RankedKeyspells::placeBits(keypad);
    const auto base = static_cast<uint32_t>(choiceBase(keypad));
    const std::vector<uint32_t> &choices = head.same->choices;
    for (size_t w = 0; w < choices.size(); ++w) {
        uint64_t places = levels_ ? RankedKeyspells::scoreField(head.same->costs[w], bits) : 0;
        uint32_t choice = choices[w];
        // The first letter is the lowest digit of the choice. In base 4, choice 6 gives 6 % 4 = 2,
        // stored as 3, then 6 / 4 = 1, stored as 2. The added 1 keeps 0 for a digit left as it is.
        for (size_t j = 0; j < length; ++j, choice /= base)
            places |= RankedKeyspells::placeField(at + j, j == 0, 1 + choice % base, bits);
        out.push_back(places);
    }
    if (!pairsRanked())
        return;
    const PairBlock *pairs = pairsMatterAt(pos) ? pairsOf(pos, length) : nullptr;
    for (const uint32_t record : head.same->records)
        records.push_back({record, pairs ? pairs->signatureOf(record) : 0});
}

// In the order of the choices, as decode() gives the words, not in the ranked order of place().
const std::vector<unsigned> &HeadWords::costs(size_t pos, size_t length) { return lookedUp(pos, length).same->costs; }

} // namespace keyspell
