#pragma once
// The results of Some real words for one number in ranked order, all of them
// or only the first few. With a limit, a result that cannot be among the first
// `limit` is dropped as it comes, and the generator is told which results could
// still be kept, so that it need not make the others.
//
// Each result is held as one 64-bit key, from which its text is made again:
//   bits 37..34  the number's length less the result's longest word
//   bits 33..30  the number's length less the result's letters
//   bits 29..0   three bits for each digit of the number, the first digit
//                highest: 4 when no piece starts there (0 when one starts
//                after a space), plus 0 for the digit itself or 1, 2, 3 for
//                its key's first, second, third letter.
// Two results of one number then compare as integers as they rank: at the
// first place where their texts differ, a space comes before any character,
// the digit before its letters, and the letters in keypad order.

#include "dictionary.h"
#include "keyspell_sink.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace keyspell {

class RankedKeyspells : public KeyspellSink {
public:
    // Empties the collection for `number` (1 to 10 digits); a limit of 0
    // keeps every result.
    void reset(const std::string &number, size_t limit);

    // Takes a result made from the number by Some real words.
    bool take(std::string_view keyspell) override;
    // Takes a result by its key, for a generator that makes keys as it goes.
    bool takeKey(uint64_t key);
    // The key of a result from its pieces: the places of all its positions
    // (placeField), its longest word and its count of letters.
    uint64_t keyOfPieces(uint64_t places, int longest, int letters) const;
    // The field of one position of the number: `code` is 0 for a digit, 1, 2
    // or 3 for its key's first, second or third letter; `startsPiece` when a
    // piece starts there.
    static constexpr uint64_t placeField(size_t position, bool startsPiece, unsigned code)
    {
        return static_cast<uint64_t>((startsPiece ? 0 : NoPieceStarts) | code) << (3 * (MaxDigits - 1 - position));
    }
    bool couldKeep(int longest, int letters) const override;

    // Puts the kept results in ranked order; call once, after the generator.
    void finish();

    size_t size() const { return keys_.size(); }
    // The text of the kept result at place i of the order.
    std::string at(size_t i) const
    {
        char text[2 * MaxDigits];
        return std::string(textOf(sorted_[i], text));
    }
    // Calls visit(std::string_view) for each kept result, in order, until it answers false.
    template <class Visit>
    void forEach(Visit visit) const
    {
        char text[2 * MaxDigits];
        for (size_t i = 0; i < keys_.size(); ++i)
            if (!visit(textOf(sorted_[i], text)))
                return;
    }

private:
    static constexpr uint64_t NoPieceStarts = 4;

    uint64_t keyOf(std::string_view keyspell) const;
    void sortKeys();
    std::string_view textOf(uint64_t key, char *text) const;

    int length_ = 0;
    char characters_[MaxDigits][4]; // per digit of the number: the digit, its three letters
    size_t limit_ = 0;
    std::vector<uint64_t> keys_; // with a limit: a heap, the worst kept result on top
    const uint64_t *sorted_ = nullptr; // the kept keys in order, after finish()
    std::unique_ptr<uint64_t[]> spare_; // the radix sort's second buffer
    size_t spareSize_ = 0;
};

} // namespace keyspell
