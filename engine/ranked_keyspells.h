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
//
// The bits above the places are a result's class. All results are kept by
// class, in the order they come (class_buckets.h): a generator that makes each
// class's results in order of their places leaves nothing to sort but the
// classes; results that come in another order are sorted at the end.

#include "class_buckets.h"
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
        if (limit_ != 0)
            return takeLimited(key);
        if (placeBits_ == 3)
            keepKey<3>(key);
        else
            keepKey<4>(key);
        return true;
    }
    // The same without a limit, for a generator that knows the width of the
    // places (placeBits), `Bits`, for the whole run.
    template <int Bits>
    void keepKey(uint64_t key)
    {
        constexpr int countsShift = Bits * MaxDigits;
        if constexpr (Bits == 3)
            narrow_.add(key >> countsShift, static_cast<uint32_t>(key & placesMask(Bits)));
        else
            wide_.add(key >> countsShift, key & placesMask(Bits));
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
    // The bits of every position's field, in a key whose places are `bits` wide.
    static constexpr uint64_t placesMask(int bits) { return (uint64_t{1} << (bits * MaxDigits)) - 1; }
    // The score of the ranking by commonness in a key whose places are `bits` wide.
    static constexpr uint64_t scoreField(unsigned score, int bits = 3)
    {
        static_assert(4 * MaxDigits + 8 + common_score::ScoreBits <= 64, "a score fits the keys of either keypad");
        return static_cast<uint64_t>(score) << (bits * MaxDigits + 8);
    }
    // The width of the places in this collection's keys (placeBits of its keypad).
    int placeBits() const { return placeBits_; }
    bool byCommonness() const { return byCommonness_; }
    bool limited() const { return limit_ != 0; }
    bool couldKeep(int longest, int letters) const override { return couldKeep(0, longest, letters); }
    // The same for results made from pieces whose places and score so far are
    // `places`: scores only grow as pieces are added, and the places still
    // empty rank best at 0.
    bool couldKeep(uint64_t places, int longest, int letters) const
    {
        if (limit_ == 0 || keys_.size() < limit_)
            return true;
        // The best such a result could rank.
        const uint64_t counts = (places >> (countsShift_ + 8)) << 8 |
                                static_cast<uint64_t>(std::max(length_ - longest, 0)) << 4 |
                                static_cast<uint64_t>(std::max(length_ - letters, 0));
        return (counts << countsShift_ | (places & placesMask_)) < keys_.front();
    }

    // Takes the memory of `results` results of a number on the keypad now,
    // rather than as they come.
    void reserve(KeypadKind keypad, size_t results)
    {
        if (placeBits(keypad) == 3)
            narrow_.reserve(results);
        else
            wide_.reserve(results);
    }

    // Puts the kept results in ranked order; call once, after the generator.
    void finish();

    size_t size() const { return limit_ != 0 ? keys_.size() : placeBits_ == 3 ? narrow_.size() : wide_.size(); }
    // The text of the kept result at place i of the order.
    std::string at(size_t i) const
    {
        return std::string(placeBits_ == 3 ? Texts<3>(*this).of(placesAt(i)) : Texts<4>(*this).of(placesAt(i)));
    }
    // Every text forEach hands over starts a block of this many bytes that
    // may all be read, so that a caller can copy a text in one move.
    static constexpr size_t TextRoom = 32;
    static_assert(TextRoom >= 2 * MaxDigits, "a text of every digit apart fits its block");

    // Calls visit(std::string_view) for each kept result, in order, until it answers false.
    template <class Visit>
    void forEach(Visit visit) const
    {
        // The width of the places chosen once, so each text is made with fixed shifts.
        if (placeBits_ == 3)
            forEachOf<3>(narrow_, visit);
        else
            forEachOf<4>(wide_, visit);
    }

private:
    bool takeLimited(uint64_t key);
    uint64_t keyOf(std::string_view keyspell) const;
    // The text of a group of neighbouring positions, so that a long list's
    // texts are made a group at a time: three positions of the classic
    // keypad's three-bit places (512 texts a group), two of the modern one's
    // four-bit places (256). The groups end at the number's end, where
    // results next to each other in the order mostly differ; the positions
    // before the first group are made one at a time.
    template <int Bits>
    static constexpr int GroupOf = Bits == 3 ? 3 : 2;
    struct GroupText {
        char bytes[7]; // each position's character, after a space where a piece starts there
        uint8_t size;  // the bytes of all of them
    };
    static_assert(sizeof(GroupText) == 8, "a group's text is copied whole, in one move");
    static_assert(2 * (MaxDigits - 2) + sizeof(GroupText) <= TextRoom, "a group's text fits after any text");
    // The position of the first place that differs, by the leading zero bits of the places' difference.
    template <int Bits>
    struct PositionsOfZeros {
        uint8_t position[64] = {};
        constexpr PositionsOfZeros()
        {
            constexpr int UsedBits = Bits * MaxDigits;
            for (int zeros = 64 - UsedBits; zeros < 64; ++zeros)
                position[zeros] = static_cast<uint8_t>((zeros - (64 - UsedBits)) / Bits);
        }
    };
    template <int Bits>
    static constexpr PositionsOfZeros<Bits> PositionOfZeros{};
    // Makes the texts of results one after another, each from the first
    // position where it differs from the one before: results in ranked order
    // share most of their beginnings.
    template <int Bits>
    class Texts {
    public:
        explicit Texts(const RankedKeyspells &ranked)
            : characters_(ranked.characters_), groups_(ranked.groups_.empty() ? nullptr : ranked.groups_.data()),
              length_(ranked.length_), lead_(groups_ == nullptr ? ranked.length_ : ranked.length_ % GroupOf<Bits>),
              fromOfZeros_(groups_ == nullptr ? PositionOfZeros<Bits>.position : groupedFrom_)
        {
            // Where a text is made from, by the leading zero bits of what
            // differs: the first position that differs, or the start of its
            // group when there are groups.
            constexpr int UsedBits = Bits * MaxDigits, Group = GroupOf<Bits>;
            if (groups_ == nullptr)
                return;
            for (int zeros = 64 - UsedBits; zeros < 64; ++zeros) {
                const int position = PositionOfZeros<Bits>.position[zeros];
                groupedFrom_[zeros] = static_cast<uint8_t>(position <= lead_ ? position
                                                                             : position - (position - lead_) % Group);
            }
            for (int p = lead_; p < length_; p += Group)
                groupAt_[p] = groups_ + (static_cast<size_t>((p - lead_) / Group) << Group * Bits);
        }
        std::string_view of(uint64_t places)
        {
            constexpr int UsedBits = Bits * MaxDigits;
            constexpr unsigned noPieceStarts = 1u << (Bits - 1);
            // The first text differs from the none before at its first
            // place, which always reads as one where no piece starts.
            const uint64_t differs = (places ^ previous_) & ((uint64_t{1} << UsedBits) - 1);
            if (differs == 0)
                return {text_, size_};
            constexpr int Group = GroupOf<Bits>;
            const int lead = lead_;
            const int from = fromOfZeros_[__builtin_clzll(differs)];
            size_t size = from == 0 ? 0 : ends_[from - 1];
            // The places from `from` on, the next one always in the top bits.
            uint64_t rest = places << (64 - UsedBits + Bits * from);
            // Held in locals: a store of a character may alias any member,
            // which would then be read again for every position.
            char *const text = text_;
            uint8_t *const ends = ends_;
            const char(*const characters)[5] = characters_;
            const int length = length_;
            int p = from;
            for (; p < lead; ++p) {
                const unsigned place = static_cast<unsigned>(rest >> (64 - Bits));
                rest <<= Bits;
                // The space is written always and kept only where a piece
                // starts: a branch there would be guessed wrong for most
                // results. The first place always reads as one where no piece
                // starts (keyOfPieces), so no text begins with a space.
                text[size] = ' ';
                size += (place & noPieceStarts) == 0;
                text[size++] = characters[p][place & (noPieceStarts - 1)];
                ends[p] = static_cast<uint8_t>(size);
            }
            if (groups_ != nullptr) {
                constexpr int GroupBits = Group * Bits;
                for (const GroupText *group = groupAt_[p]; p < length; p += Group, group += size_t{1} << GroupBits) {
                    const GroupText &groupText = group[rest >> (64 - GroupBits)];
                    rest <<= GroupBits;
                    std::memcpy(text + size, &groupText, sizeof groupText);
                    size += groupText.size;
                    ends[p + Group - 1] = static_cast<uint8_t>(size); // only groups' ends are read
                }
            }
            previous_ = places;
            size_ = size;
            return {text_, size};
        }

    private:
        const char (*const characters_)[5];
        const GroupText *const groups_; // null when the list has none
        const int length_;
        const int lead_; // the positions before the first group: all of them without groups
        uint8_t groupedFrom_[64] = {};
        const uint8_t *const fromOfZeros_;         // groupedFrom_, or without groups PositionOfZeros
        const GroupText *groupAt_[MaxDigits] = {}; // at each group's first position, its texts
        char text_[TextRoom] = {};
        uint8_t ends_[MaxDigits] = {}; // where the text of each position ends
        size_t size_ = 0;
        uint64_t previous_ = 0; // the places of the text made last
    };

    template <int Bits, class Buckets, class Visit>
    void forEachOf(const Buckets &buckets, Visit visit) const
    {
        Texts<Bits> texts(*this);
        if (limit_ != 0) {
            for (const uint64_t key : keys_)
                if (!visit(texts.of(key)))
                    return;
            return;
        }
        buckets.forEach([&](uint64_t places) { return visit(texts.of(places)); });
    }
    // The places of the key at place i of the order, which are all its text is made from.
    uint64_t placesAt(size_t i) const { return limit_ != 0 ? keys_[i] : placeBits_ == 3 ? narrow_.at(i) : wide_.at(i); }

    // Only a list with at least as many results as a group has texts makes
    // the groups' texts first.
    template <int Bits>
    static constexpr size_t GroupsFrom = size_t{1} << GroupOf<Bits> * Bits;
    template <int Bits>
    void makeGroups();

    int length_ = 0;
    KeypadKind keypad_ = KeypadKind::Classic;
    int placeBits_ = 3; // bits of each position's field
    bool byCommonness_ = false;
    int countsShift_ = 30; // where the two counts start
    uint64_t placesMask_ = (uint64_t{1} << 30) - 1;
    char characters_[MaxDigits][5]; // per digit of the number: the digit, its key's letters
    // Long lists: the text of each group, the groups' texts one after another,
    // each group's at its places; else empty.
    std::vector<GroupText> groups_;
    size_t limit_ = 0;
    std::vector<uint64_t> keys_;    // with a limit: a heap, the worst kept result on top; then in order
    ClassBuckets<uint32_t> narrow_; // without one: the places of the classic keypad by class
    ClassBuckets<uint64_t> wide_;   // and those of the modern one
};

} // namespace keyspell
