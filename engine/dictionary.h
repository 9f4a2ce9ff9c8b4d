#pragma once
// The dictionary file: every known word stored as the number it spells plus the
// letter choice that turns the number back into the word.
//
// Two formats, one for each keypad (keyletters.h), both little-endian.
//
// Classic keypad: a header of eleven signed 32-bit offsets H1..H11 (H1 = 44),
// then ten sections; section k (numbers of k digits) spans the bytes [Hk, Hk+1).
// A section is an array of fixed-size records sorted by (key, tenth digit):
//   key     the number's digits as a decimal integer (the first nine for k = 10)
//   tenth   k = 10 only: the tenth digit, one byte
//   index   the choice index, base 3, least significant digit for the first key
// Records of k = 1..10 digits take 2, 2, 3, 3, 4, 5, 5, 6, 6, 7 bytes.
//
// Modern keypad: the 16 bytes "KEYSPELL E.161" and two NULs, then the same
// eleven offsets (H1 = 60) and sections. The magic's first four bytes, read as
// a classic H1, are far from 44, so a classic reader refuses the file. Records
// hold the same key and tenth digit; the choice index is base 4 (0..3 for each
// letter; keys of three letters use 0..2), in 1 byte for k <= 4, 2 bytes for
// k = 5..8 and 3 bytes for k = 9, 10: records of 2, 2, 3, 3, 5, 5, 5, 6, 7, 8 bytes.

#include "keyletters.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace keyspell {

using StringList = std::vector<std::string>;

constexpr int MaxDigits = 10;
constexpr int HeaderCount = 11;
constexpr int HeaderBytes = HeaderCount * 4;

// The modern format's first bytes, and its header: the magic, then the offsets.
inline constexpr char ModernMagic[] = "KEYSPELL E.161\0";
constexpr int MagicBytes = 16;
constexpr int ModernHeaderBytes = MagicBytes + HeaderBytes;

// Bytes before the first section: where H1 points.
constexpr int headerBytesOf(KeypadKind keypad)
{
    return keypad == KeypadKind::Modern ? ModernHeaderBytes : HeaderBytes;
}

// Record size in bytes for numbers of k digits (index 1..10).
inline constexpr int RecordSizes[MaxDigits + 1] = {0, 2, 2, 3, 3, 4, 5, 5, 6, 6, 7};
inline constexpr int ModernRecordSizes[MaxDigits + 1] = {0, 2, 2, 3, 3, 5, 5, 5, 6, 7, 8};

constexpr int recordSize(int k, KeypadKind keypad)
{
    return keypad == KeypadKind::Modern ? ModernRecordSizes[k] : RecordSizes[k];
}

struct RecordLayout {
    int size;       // bytes of one record
    int keyBytes;   // bytes of the key
    int tenthBytes; // 1 for ten-digit numbers, else 0
    int indexBytes; // bytes of the choice index
};

constexpr RecordLayout layoutForLength(int k, KeypadKind keypad = KeypadKind::Classic)
{
    const int size = recordSize(k, keypad);
    const int indexBytes = keypad == KeypadKind::Modern ? (k <= 4 ? 1 : k <= 8 ? 2 : 3) : (k < 6 ? 1 : 2);
    const int tenthBytes = k == 10 ? 1 : 0;
    return {size, size - indexBytes - tenthBytes, tenthBytes, indexBytes};
}

// The unsigned number held little-endian in `count` bytes (1 to 4).
inline uint32_t littleEndian(const unsigned char *bytes, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

class Dictionary {
public:
    Dictionary() = default;
    ~Dictionary();
    Dictionary(const Dictionary &) = delete;
    Dictionary &operator=(const Dictionary &) = delete;

    // The file that open() reads.
    void setPath(std::string path) { path_ = std::move(path); }
    const std::string &path() const { return path_; }

    // Opens path() and reads the header, which tells the keypad the file is
    // for; throws InOutError on any failure, "Not a Keyspell dictionary" for a
    // file that is not one (see dict_header.h).
    void open();
    // Opens like Open and reads the sections into memory at once, for a run of
    // many lookups: they then read no file. Answers as Open's lookups do.
    void openInMemory();
    // Appends every stored word whose number is `digits`, in file order.
    // Answers false, reading nothing, when closed or when `digits` is not 1..10 digits.
    // Every record the lookup reads is checked (its digits, their letters, the
    // order), in memory once for the whole file at opening: a lookup that
    // meets a damaged one throws DamagedDictionary, "The dictionary PATH is
    // damaged at record N of section M", rather than answer from it.
    bool lookupNumber(const std::string &digits, StringList &words);
    // The same lookup answering the words' choice indexes, from which
    // decodeCombination() makes them: for callers that need no text. With
    // `records`, also each word's record number: its place among all the
    // file's records, in file order (the index of its level, word_levels.h).
    bool lookupChoices(std::string_view digits, std::vector<uint32_t> &choices,
                       std::vector<uint32_t> *records = nullptr);
    // Which lengths of word a lookup among `digits`' heads could find: bit k
    // is clear only when no stored word of k digits agrees with `digits` on
    // the first min(k, digits.size()) of them. Answered from small tables of
    // the words' first digits when the file is read in memory, so a bit may
    // be set that a lookup then finds empty; every bit is set otherwise.
    uint32_t lengthsFrom(std::string_view digits);
    static constexpr int PrefixDigits = 4;

    void close();
    bool isOpen() const { return fd_ >= 0; }
    // Changes whenever the words in use may have changed (newGeneration()).
    uint64_t generation() const { return generation_; }

    const std::array<int32_t, HeaderCount> &header() const { return header_; }
    // The keypad the open file's words are stored for (Classic when closed).
    KeypadKind keypad() const { return keypad_; }
    // How many lookups have read the file since the object was made (for checks).
    uint64_t fileLookups() const { return fileLookups_; }

    static std::string decodeCombination(uint32_t index, std::string_view digits,
                                         KeypadKind keypad = KeypadKind::Classic);
    static int compareKeys(uint32_t key, uint32_t tenth, uint32_t targetKey, uint32_t targetTenth);

private:
    // A record as a lookup sees it: its key and tenth digit as one number, the
    // order of a section, and its choice index.
    struct Record {
        uint64_t sortKey;
        uint32_t index;
    };
    static uint64_t sortKeyOf(uint64_t key, uint64_t tenth) { return key << 8 | tenth; }
    // Record j of the section at `sectionStart`, read from the file.
    Record readRecord(int64_t sectionStart, int64_t j, const RecordLayout &layout) const;
    void readExactly(void *buffer, int64_t size, int64_t offset) const;
    // "The dictionary PATH is damaged at record N of section M" (N from 0, as
    // keyspell-dict check counts), for a lookup that read a record no sound
    // file holds, or records out of order.
    [[noreturn]] void throwDamaged(int section, int64_t record) const;

    // In memory, each section's records are indexed by the first digits of
    // their numbers (four at most): prefixStarts_[k][p] is the first record
    // of section k whose number starts with p or more, so a lookup searches
    // only the few records of its own prefix, and a number no word starts
    // with costs one reading of the table.
    static constexpr int prefixDigitsOf(int k) { return k < PrefixDigits ? k : PrefixDigits; }
    void indexPrefixes();
    void indexLengths();
    void indexFineLengths();

    std::string path_;
    int fd_ = -1;
    bool inMemory_ = false;
    std::vector<unsigned char> image_; // the file's bytes [0, H11) when in memory
    std::array<int32_t, HeaderCount> header_{};
    int64_t fileSize_ = 0;
    std::array<uint32_t, MaxDigits + 1> firstRecord_{};             // record number of each section's first record
    std::array<std::vector<uint32_t>, MaxDigits + 1> prefixStarts_; // empty: a section searched whole
    // lengthsFrom() of every PrefixDigits-digit prefix, in one small table
    // rather than a reading of each section's.
    std::vector<uint16_t> prefixLengths_;
    // The same for FineDigits digits of letters (2 to 9, three bits each),
    // made once a run has asked FineTableAfter times: it takes a moment to
    // make and half a megabyte, which only many numbers repay. A damaged
    // file's lengths that hold digits without letters are in fineUnfiltered_.
    static constexpr int FineDigits = 6;
    static constexpr uint32_t FineTableAfter = 1u << 14;
    std::vector<uint16_t> fineLengths_;
    uint32_t fineUnfiltered_ = 0;
    uint32_t coarseAnswers_ = 0;
    KeypadKind keypad_ = KeypadKind::Classic;
    uint64_t fileLookups_ = 0;
    uint64_t generation_ = 0;
};

} // namespace keyspell
