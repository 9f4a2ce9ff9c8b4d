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
// after the first:
//   N bytes       for each record, the most any pair takes off its cost
//   4 bytes       P, the number of pairs
//   4(N+1) bytes  for each record, where its pairs start among the P, and P
//   4P bytes      each pair's first record, ascending among a record's pairs
//   P bytes       what each pair takes off its second record's cost, in
//                 tenths of a decade: ten times log10 of how much more often
//                 it follows the first than it comes at all
// A byte outside those values is not one a builder writes: the file is damaged.
// The size and the checksum tie the companion to the one dictionary it was
// made for; against any other it is refused. A dictionary of the size and
// the modification time the companion names is taken as the one it was made
// for without reading it whole for the checksum, as make and rsync take an
// unchanged file: writing a file gives it another time.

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

// Pairs of records whose second costs less after the first.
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
    bool hasPairs() const { return !pairFirsts_.empty(); }
    // The most a word before it can take off the cost of record `record`.
    unsigned mostBonusInto(uint32_t record) const { return record < mostBonus_.size() ? mostBonus_[record] : 0; }
    // What record `first` before it takes off the cost of record `second`, 0
    // when they are not a pair. Never more than mostBonusInto(second), which
    // a damaged file cannot change: it orders such pairs wrongly at worst.
    unsigned pairBonus(uint32_t first, uint32_t second) const
    {
        if (second + size_t{1} >= pairStarts_.size())
            return 0;
        const uint32_t *const firsts = pairFirsts_.data();
        const uint32_t *begin = firsts + pairStarts_[second], *end = firsts + pairStarts_[second + 1];
        const uint32_t *found = std::lower_bound(begin, end, first);
        return found != end && *found == first ? std::min<unsigned>(pairBonuses_[found - firsts], mostBonus_[second])
                                               : 0;
    }

private:
    void take(LevelBytes levels, LevelsKind kind);
    // Reads version 4's pairs after the levels, through readAt(out, size, offset).
    template <class ReadAt>
    void takePairs(uint64_t fileSize, ReadAt readAt);

    LevelBytes levels_;
    // Version 4's pairs: empty without them. The starts are checked to lie
    // within the pairs when read.
    LevelBytes mostBonus_;
    std::vector<uint32_t, UnsetAllocator<uint32_t>> pairStarts_, pairFirsts_;
    LevelBytes pairBonuses_;
    LevelsKind kind_ = LevelsKind::Levels;
    uint64_t generation_ = 0;
};

} // namespace keyspell
