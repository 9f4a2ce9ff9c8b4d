#pragma once
// The results of Some real words for one number in ranked order, all of them
// or only the first few. With a limit, a result that cannot be among the first
// `limit` is dropped as it comes, and the generator is told which results could
// still be kept, so that it need not make the others.
//
// Each result is held as one 64-bit key, from which its text is made again.
// With B bits for each digit of the number (B = 3 for the classic keypad, 4
// for the modern one, whose keys carry up to four letters):
//   bits 10B+7..10B+4  the number's length less the result's longest word
//   bits 10B+3..10B    the number's length less the result's letters
//   bits 10B-1..0      B bits for each digit of the number, the first digit
//                      highest: 2^(B-1) when no piece starts there (0 when one
//                      starts after a space), plus 0 for the digit itself or
//                      1, 2, 3 (, 4) for its key's first, second, third
//                      (, fourth) letter.
// Two results of one number then compare as integers as they rank: at the
// first place where their texts differ, a space comes before any character,
// the digit before its letters, and the letters in keypad order.
// Ranked by commonness, the score of common_score.h takes the bits above,
// from 10B+8 up, so that it decides first and the order above breaks its ties.

#include "common_score.h"
#include "dictionary.h"
#include "keyspell_sink.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace keyspell {

class RankedKeyspells : public KeyspellSink {
public:
    // Empties the collection for `number` (1 to 10 digits) on the keypad's
    // letters; a limit of 0 keeps every result. `byCommonness`: the keys carry
    // a score (scoreField) that ranks before the rest.
    void reset(const std::string &number, size_t limit, KeypadKind keypad = KeypadKind::Classic,
               bool byCommonness = false);

    // Takes a result made from the number by Some real words.
    bool take(std::string_view keyspell) override;
    // Takes a result by its key, for a generator that makes keys as it goes.
    // Inline for the list of all results, which takes tens of thousands.
    bool takeKey(uint64_t key)
    {
        if (limit_ == 0) {
            keys_.push_back(key);
            return true;
        }
        return takeLimited(key);
    }
    // The key of a result from its pieces: the places of all its positions
    // (placeField, `Bits` wide: the keypad's placeBits), its longest word and
    // its count of letters.
    template <int Bits>
    uint64_t keyOfPieces(uint64_t places, int longest, int letters) const
    {
        constexpr int countsShift = Bits * MaxDigits;
        return static_cast<uint64_t>(length_ - longest) << (countsShift + 4) |
               static_cast<uint64_t>(length_ - letters) << countsShift | places |
               placeField(0, false, 0, Bits); // the first place reads as one where no piece starts after a space
    }
    // The bits each position of the number takes in the keys of a keypad.
    static constexpr int placeBits(KeypadKind keypad) { return keypad == KeypadKind::Modern ? 4 : 3; }
    // The field of one position of the number, `bits` wide: `code` is 0 for a
    // digit, 1, 2, 3 or 4 for its key's first, second, third or fourth letter;
    // `startsPiece` when a piece starts there.
    static constexpr uint64_t placeField(size_t position, bool startsPiece, unsigned code, int bits = 3)
    {
        const unsigned noPieceStarts = 1u << (bits - 1);
        return static_cast<uint64_t>((startsPiece ? 0 : noPieceStarts) | code) << (bits * (MaxDigits - 1 - position));
    }
    // The score of the ranking by commonness in a key whose places are `bits` wide.
    static constexpr uint64_t scoreField(unsigned score, int bits = 3)
    {
        return static_cast<uint64_t>(score) << (bits * MaxDigits + 8);
    }
    // The width of the places in this collection's keys (placeBits of its keypad).
    int placeBits() const { return placeBits_; }
    bool byCommonness() const { return byCommonness_; }
    bool limited() const { return limit_ != 0; }
    bool couldKeep(int longest, int letters) const override { return couldKeep(0, longest, letters); }
    // The same for results made from pieces whose places and score so far are
    // `places`: scores only grow as pieces are added.
    bool couldKeep(uint64_t places, int longest, int letters) const
    {
        if (limit_ == 0 || keys_.size() < limit_)
            return true;
        // The best such a result could rank; equal counts may still win on the text.
        const uint64_t best = (places >> (countsShift_ + 8)) << 8 |
                              static_cast<uint64_t>(std::max(length_ - longest, 0)) << 4 |
                              static_cast<uint64_t>(std::max(length_ - letters, 0));
        return best <= keys_.front() >> countsShift_;
    }

    // Puts the kept results in ranked order; call once, after the generator.
    void finish();

    size_t size() const { return keys_.size(); }
    // The text of the kept result at place i of the order.
    std::string at(size_t i) const
    {
        char text[2 * MaxDigits];
        return std::string(placeBits_ == 3 ? textOf<3>(sortedKey(i), text) : textOf<4>(sortedKey(i), text));
    }
    // Calls visit(std::string_view) for each kept result, in order, until it answers false.
    template <class Visit>
    void forEach(Visit visit) const
    {
        // The width of the places chosen once, so each text is made with fixed shifts.
        if (placeBits_ == 3)
            forEachOf<3>(visit);
        else
            forEachOf<4>(visit);
    }

private:
    bool takeLimited(uint64_t key);
    uint64_t keyOf(std::string_view keyspell) const;
    template <int Passes>
    void sortKeys();
    template <int Bits>
    std::string_view textOf(uint64_t key, char *text) const;
    template <int Bits, class Visit>
    void forEachOf(Visit visit) const
    {
        char text[2 * MaxDigits];
        if (grouped_) {
            const auto *bytes = reinterpret_cast<const unsigned char *>(keys_.data());
            for (size_t g = 0; g + 1 < groupStarts_.size(); ++g)
                for (uint32_t i = groupStarts_[g]; i < groupStarts_[g + 1]; ++i)
                    if (!visit(textOf<Bits>(groupedPlaces(bytes, g, i), text)))
                        return;
            return;
        }
        for (size_t i = 0; i < keys_.size(); ++i)
            if (!visit(textOf<Bits>(sorted_[i], text)))
                return;
    }
    // The key at place i of the order, or as much of it as its text needs.
    uint64_t sortedKey(size_t i) const;
    // Grouped by class, the places of the key at place i of the order, in group g.
    uint32_t groupedPlaces(const unsigned char *bytes, size_t g, uint32_t i) const
    {
        uint32_t places;
        std::memcpy(&places, bytes + 8 * size_t{groupStarts_[g]} + 4 * size_t{i - groupStarts_[g]}, sizeof places);
        return places;
    }
    bool sortByClass();
    template <class Slots>
    bool sortByClassIn();

    int length_ = 0;
    KeypadKind keypad_ = KeypadKind::Classic;
    int placeBits_ = 3;     // bits of each position's field
    bool byCommonness_ = false;
    int countsShift_ = 30;  // where the two counts start
    char characters_[MaxDigits][5]; // per digit of the number: the digit, its key's letters
    size_t limit_ = 0;
    std::vector<uint64_t> keys_; // with a limit: a heap, the worst kept result on top
    // After finish(), the kept keys in order: whole (sorted_), or, grouped by
    // class (sortByClass), only their places, which are all a text is made from.
    const uint64_t *sorted_ = nullptr;
    bool grouped_ = false;
    std::vector<uint32_t> groupStarts_; // grouped: where each class starts in the order, and the end
    std::unique_ptr<uint64_t[]> spare_; // the radix sort's second buffer
    size_t spareSize_ = 0;
};

} // namespace keyspell
