#pragma once
// How common each word of a dictionary is: a companion file beside the
// dictionary, which itself stays as it is, so every reader of the dictionary
// format keeps working. The companion of NAME.DAT is NAME.LVL (levelsPathOf).
//
// Format, little-endian:
//   bytes  0..15  "KEYSPELL LEVELS" and a NUL
//   bytes 16..19  the format's version: 4 (costs and word pairs), 3 (costs),
//                 2 (the bytes of levels, not costs), or 1 (levels, and
//                 without bytes 40..47)
//   bytes 20..23  N, the number of records of the dictionary
//   bytes 24..31  the dictionary file's size in bytes
//   bytes 32..39  the dictionary file's checksum (dictionaryChecksum)
//   bytes 40..47  the dictionary file's modification time when the companion
//                 was made, in nanoseconds since 1970, or 0 when unknown
//   bytes 48..    N bytes, one for each record of the dictionary in file
//                 order. Version 3: the cost of its word (common_score.h),
//                 0 to MostWordCost, in tenths of a decade of the word's
//                 rarity in a count of words, a word the count missed rarer
//                 than any it holds. Versions 1 and 2: the level of its
//                 word, 1 to 99 (the most common words have the lowest), or
//                 0 when no list graded it.
// Version 4 goes on with the pairs of words that come together more often
// than by chance (CALL NOW, HOT DOGS), where the second word costs less
// after the first, each pair told in one 32-bit word so that the pairs into
// a run of records are read in one piece:
//   4 bytes       P, the number of pairs
//   4(N+1) bytes  for each record, where its pairs start among the P (bits
//                 0..27) and the most any of them takes off its cost (bits
//                 28..31); then P
//   4P bytes      the pairs by their second record: each one's first record
//                 (bits 0..27), ascending among a record's pairs, and what it
//                 takes off its second record's cost (bits 28..31), in
//                 tenths of a decade: ten times log10 of how much more often
//                 it follows the first than it comes at all, at most
//                 common_score::MostPairBonus and the record's cost
// A byte outside those values is not one a builder writes: the file is damaged.
// The size and the checksum tie the companion to the one dictionary it was
// made for; against any other it is refused. A dictionary of the size and
// the modification time the companion names is taken as the one it was made
// for without reading it whole for the checksum, as make and rsync take an
// unchanged file: writing a file gives it another time.

#include "open_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace keyspell {

constexpr uint8_t UnknownLevel = 0;
// The highest level of the graded lists (the highest cost: common_score.h).
constexpr uint8_t MostLevel = 99;
constexpr int LevelsHeaderBytes = 48;
inline constexpr char LevelsMagic[] = "KEYSPELL LEVELS";

// NAME.LVL for NAME.DAT: the dictionary's path with its extension (if any)
// replaced, in the extension's case (name.dat -> name.lvl).
std::string levelsPathOf(const std::string &dictionaryPath);

// A 64-bit checksum of a file's bytes: four lanes of 8-byte little-endian
// words, each lane rotated and multiplied, the tail and the size mixed in.
uint64_t dictionaryChecksum(const unsigned char *data, size_t size);

// What a companion's bytes are: the levels of graded lists, or costs made
// from counts of words.
enum class LevelsKind { Levels, Costs };

// Pairs of records whose second costs less after the first. Only a
// dictionary of fewer than 2^28 records has them.
constexpr int PairRecordBits = 28;
constexpr uint32_t PairRecordMask = (uint32_t{1} << PairRecordBits) - 1;
struct WordPair {
    uint32_t first, second;
    uint8_t bonus; // taken off the second's cost, at most its cost
};

// The bytes of the companion of the dictionary `dictionary` (the whole file),
// with levels[r] for record r in file order; `dictionaryTime`: the
// dictionary file's modification time in nanoseconds, 0 when unknown. Costs
// with `pairs` (in any order, each at most once) make version 4.
std::vector<unsigned char> buildLevelsImage(const std::vector<unsigned char> &dictionary,
                                            const std::vector<uint8_t> &levels, int64_t dictionaryTime = 0,
                                            LevelsKind kind = LevelsKind::Levels,
                                            const std::vector<WordPair> &pairs = {});

// The modification time of the file at `path` in nanoseconds since 1970, or 0.
int64_t fileTime(const std::string &path);

// The same checksum taken piece by piece, for a file read in parts: every
// piece but the last a multiple of 32 bytes long.
class ChecksumRun {
public:
    void add(const unsigned char *data, size_t size);
    uint64_t sum() const;

private:
    uint64_t lanes_[4] = {1, 2, 3, 4};
    uint64_t size_ = 0;
    unsigned char tail_[32] = {};
    size_t tailSize_ = 0;
};

// An allocator whose resize() leaves the new bytes unset, for bytes read
// over them at once: setting them first would only write them twice.
template <class T>
struct UnsetAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };
    UnsetAllocator() = default;
    template <class U>
    UnsetAllocator(const UnsetAllocator<U> &) noexcept
    {
    }
    template <class U>
    void construct(U *at) noexcept
    {
        ::new (static_cast<void *>(at)) U;
    }
    template <class U, class... Args>
    void construct(U *at, Args &&...args)
    {
        ::new (static_cast<void *>(at)) U(std::forward<Args>(args)...);
    }
};
using LevelBytes = std::vector<uint8_t, UnsetAllocator<uint8_t>>;

// The bonus of the pair whose first record is `first` among the packed
// pairs [begin, end), ascending by first record; 0 when it is not among them.
inline unsigned bonusAmong(const uint32_t *begin, const uint32_t *end, uint32_t first)
{
    const uint32_t *found = std::lower_bound(
        begin, end, first, [](uint32_t pair, uint32_t record) { return (pair & PairRecordMask) < record; });
    return found != end && (*found & PairRecordMask) == first ? *found >> PairRecordBits : 0;
}

// The pairs into a run of records, as WordLevels::readPairs reads them.
class PairBlock {
public:
    // What record `first` before it takes off the cost of record `second`:
    // 0 when they are not a pair or `second` is not of the block's records.
    unsigned bonus(uint32_t first, uint32_t second) const
    {
        // Most words met together are no pair: the record's signature of the
        // words before it tells almost all of those at once, in the cache
        // line its most bonus was read from, without the search.
        return mayFollow(signatureOf(second), first) ? searchedBonus(first, second) : 0;
    }
    // The most any pair takes off record `record`'s cost (0 outside the block).
    unsigned mostBonusInto(uint32_t record) const { return signatureOf(record) & MostMask; }
    // Record `record`'s most bonus (bits 0..3) and a bit (4..31) for each
    // word that may come before it, at signatureBit: 0 outside the block.
    uint32_t signatureOf(uint32_t record) const
    {
        const uint32_t at = record - begin_;
        return record < begin_ || at >= records_.size() ? 0 : records_[at];
    }
    static constexpr uint32_t MostMask = 0xF;
    // Whether record `first` may come before a record of signature `signature`.
    static bool mayFollow(uint32_t signature, uint32_t first) { return (signature >> signatureBit(first) & 1) != 0; }
    // bonus() for a record of the block that `first` may come before.
    unsigned searchedBonus(uint32_t first, uint32_t second) const { return searchedAt(second - begin_, first); }

private:
    friend class WordLevels;
    void clear()
    {
        begin_ = 0;
        starts_.clear();
        records_.clear();
        pairs_.clear();
        filter_.clear();
        sound_ = true;
    }
    static int signatureBit(uint32_t first) { return 4 + static_cast<int>((uint64_t{first * 0x9E3779B1u} * 28) >> 32); }
    // A record with many words before it fills its signature: its pairs
    // have a filter of their own, a byte for each pair, and a bit of it at
    // filterBit for each word before it, so that a search is mostly for a
    // word that is there.
    static constexpr uint32_t FilteredFrom = 16;
    static uint32_t filterBit(uint32_t first, uint32_t pairs)
    {
        return static_cast<uint32_t>((uint64_t{first * 0x85EBCA77u} * (8 * uint64_t{pairs})) >> 32);
    }
    unsigned searchedAt(uint32_t at, uint32_t first) const
    {
        const uint32_t begin = starts_[at], count = starts_[at + 1] - begin;
        if (count >= FilteredFrom) {
            const uint32_t bit = filterBit(first, count);
            if ((filter_[begin + bit / 8] >> (bit % 8) & 1) == 0)
                return 0;
        }
        return bonusAmong(pairs_.data() + begin, pairs_.data() + begin + count, first);
    }
    uint32_t begin_ = 0;
    std::vector<uint32_t> starts_;  // of each record's pairs in pairs_, and their end
    std::vector<uint32_t> records_; // of each record: its most bonus and signature
    std::vector<uint32_t> pairs_;   // packed as in the file, bonuses checked
    std::vector<uint8_t> filter_;   // beside them, for records of FilteredFrom pairs or more
    bool sound_ = true;             // no value was above what it may be
};

// The levels of one dictionary's records.
class WordLevels {
public:
    WordLevels() = default;
    ~WordLevels() { clear(); }
    WordLevels(const WordLevels &) = delete;
    WordLevels &operator=(const WordLevels &) = delete;

    // Reads the companion of the dictionary at `dictionaryPath`. Answers false,
    // holding no levels, when there is none. Throws InOutError when it cannot
    // be read, is not a levels file (NotALevelsFile), belongs to another
    // dictionary (LevelsOfAnotherDictionary) or holds a value no builder
    // writes (DamagedLevels), holding no levels.
    // `checksumAlways`: the dictionary is read for its checksum even when its
    // size and modification time are the ones the companion names (a check).
    bool load(const std::string &dictionaryPath, bool checksumAlways = false);
    // Takes a companion's bytes, checked against the dictionary's; throws as load does.
    void setImage(const std::vector<unsigned char> &image, const std::vector<unsigned char> &dictionary);
    void clear();

    bool empty() const { return levels_.empty(); }
    size_t size() const { return levels_.size(); }
    // Costs made from counts of words, or the levels of graded lists.
    LevelsKind kind() const { return kind_; }
    // Changes whenever the levels may have changed (newGeneration()).
    uint64_t generation() const { return generation_; }
    // The byte of record `record`, its level or its cost (UnknownLevel past the end).
    uint8_t level(uint32_t record) const { return record < levels_.size() ? levels_[record] : UnknownLevel; }

    // Whether any pair of words costs less together.
    bool hasPairs() const { return pairCount_ != 0; }

    // The pairs are not read with the levels: a run for one number needs
    // those of a few dozen heads, and reading them all would cost it more
    // than making its results. It reads the pairs into the records of each
    // head it meets (readPairs); a long run reads them all (readAllPairs).
    // Either way no bonus is more than the most the file gives its record,
    // nor than its cost and common_score::MostPairBonus: a damaged pair orders
    // its words wrongly at worst. Not for two threads at once.
    void readPairs(uint32_t begin, uint32_t end, PairBlock &block) const;
    // Reads every pair into memory and checks them all; false, reading none,
    // when they are damaged or cannot be read.
    bool readAllPairs() const;
    bool allPairsRead() const { return !allPairs_.starts_.empty(); }
    // Once readAllPairs has read them: all the pairs, as one block of every record.
    const PairBlock &allPairs() const { return allPairs_; }

private:
    void take(LevelBytes levels, LevelsKind kind);
    // Reads version 4's count of pairs after the levels, checked against the size.
    void takePairs(uint64_t fileSize);
    // Reads `size` bytes of the file at `offset`; false when it ends before them or fails.
    bool readBytes(void *out, size_t size, uint64_t offset) const;
    // Reads into `block` the pairs into records [begin, end); false when they
    // are damaged or cannot be read, the block then left for its caller to drop.
    bool readBlock(uint32_t begin, uint32_t end, PairBlock &block) const;

    LevelBytes levels_;
    // Version 4: the pairs' count, and the file they are read from as they
    // are needed, held open (or the image given to setImage).
    uint32_t pairCount_ = 0;
    std::unique_ptr<OpenFile> pairsFile_;
    std::vector<unsigned char> pairsImage_;
    mutable PairBlock allPairs_; // all of them, once readAllPairs has read them
    LevelsKind kind_ = LevelsKind::Levels;
    uint64_t generation_ = 0;
};

} // namespace keyspell
