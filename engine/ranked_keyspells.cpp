#include "ranked_keyspells.h"

#include "heap_policy.h"
#include "keyletters.h"

#include <algorithm>

namespace keyspell {

namespace {

// Results of a number of up to ten digits that all fit in memory are far
// fewer; room for them is taken at once so the keys are never copied as they
// grow (memory not used is never touched).
constexpr size_t ExpectedMost = 1 << 16;

// What each character of a result stands for in its key: 0 for a digit,
// 1 to 4 for a key's first to fourth letter; Space for a space.
constexpr uint8_t Space = 16;
struct PlaceCodes {
    uint8_t code[256] = {};
    constexpr explicit PlaceCodes(KeypadKind keypad)
    {
        for (int ch = 'A'; ch <= 'Z'; ++ch)
            code[ch] = static_cast<uint8_t>(1 + choiceOfLetter(static_cast<char>(ch), keypad));
        code[static_cast<unsigned char>(' ')] = Space;
    }
};
constexpr PlaceCodes ClassicCodes(KeypadKind::Classic);
constexpr PlaceCodes ModernCodes(KeypadKind::Modern);

} // namespace

void RankedKeyspells::reset(const std::string &number, size_t limit, KeypadKind keypad, bool byCommonness)
{
    length_ = static_cast<int>(number.size());
    byCommonness_ = byCommonness;
    keypad_ = keypad;
    placeBits_ = placeBits(keypad);
    countsShift_ = placeBits_ * MaxDigits;
    for (size_t p = 0; p < number.size(); ++p) {
        const char digit = number[p];
        const bool letters = digit >= '2' && digit <= '9';
        const int count = letters ? lettersOnKey(digit - '0', keypad) : 0;
        characters_[p][0] = digit;
        for (int choice = 0; choice < 4; ++choice)
            characters_[p][1 + choice] = choice < count ? keyLetter(digit - '0', choice, keypad) : digit;
    }
    limit_ = limit;
    keys_.clear();
    sorted_ = keys_.data();
    grouped_ = false;
    if (limit == 0 && keys_.capacity() < ExpectedMost) {
        keys_.reserve(ExpectedMost);
        prefault(keys_.data(), keys_.capacity() * sizeof(uint64_t));
    }
}

uint64_t RankedKeyspells::keyOf(std::string_view keyspell) const
{
    const PlaceCodes &codes = keypad_ == KeypadKind::Modern ? ModernCodes : ClassicCodes;
    const uint64_t noPieceStarts = uint64_t{1} << (placeBits_ - 1);
    uint64_t places = 0, mark = noPieceStarts;
    int letters = 0, longest = 0, run = 0;
    for (const char ch : keyspell) {
        const uint8_t code = codes.code[static_cast<unsigned char>(ch)];
        if (code == Space) {
            mark = 0;
            run = 0;
            continue;
        }
        run = code == 0 ? 0 : run + 1;
        letters += code != 0;
        longest = std::max(longest, run);
        places = places << placeBits_ | mark | code;
        mark = noPieceStarts;
    }
    places <<= placeBits_ * (MaxDigits - length_);
    return static_cast<uint64_t>(length_ - longest) << (countsShift_ + 4) |
           static_cast<uint64_t>(length_ - letters) << countsShift_ | places;
}

template <int Bits>
std::string_view RankedKeyspells::textOf(uint64_t key, char *text) const
{
    constexpr uint64_t noPieceStarts = uint64_t{1} << (Bits - 1);
    constexpr uint64_t placeMask = 2 * noPieceStarts - 1;
    size_t size = 0;
    for (int p = 0; p < length_; ++p) {
        const uint64_t place = key >> (Bits * (MaxDigits - 1 - p)) & placeMask;
        if (p > 0 && (place & noPieceStarts) == 0)
            text[size++] = ' ';
        text[size++] = characters_[p][place & (noPieceStarts - 1)];
    }
    return {text, size};
}

template std::string_view RankedKeyspells::textOf<3>(uint64_t key, char *text) const;
template std::string_view RankedKeyspells::textOf<4>(uint64_t key, char *text) const;

bool RankedKeyspells::take(std::string_view keyspell) { return takeKey(keyOf(keyspell)); }

bool RankedKeyspells::takeLimited(uint64_t key)
{
    if (keys_.size() < limit_) {
        keys_.push_back(key);
        std::push_heap(keys_.begin(), keys_.end());
    } else if (key < keys_.front()) {
        std::pop_heap(keys_.begin(), keys_.end());
        keys_.back() = key;
        std::push_heap(keys_.begin(), keys_.end());
    }
    return true;
}

void RankedKeyspells::finish()
{
    sorted_ = keys_.data();
    grouped_ = false;
    if (keys_.size() < 4096)
        std::sort(keys_.begin(), keys_.end());
    else if (sortByClass())
        return;
    else if (placeBits_ == 3)
        byCommonness_ ? sortKeys<5>() : sortKeys<4>();
    else
        byCommonness_ ? sortKeys<6>() : sortKeys<5>();
}

namespace {

uint32_t load32(const unsigned char *at)
{
    uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void store32(unsigned char *at, uint32_t value) { std::memcpy(at, &value, sizeof value); }

// Radix passes over the `count` 32-bit numbers at `data`, with room for as
// many at `spare`, `Passes` digits of `DigitBits` from the lowest, counted in
// `counts` (room for Passes << DigitBits).
template <int DigitBits, int Passes>
void radixSortPlaces(unsigned char *data, size_t count, unsigned char *spare, uint32_t *counts)
{
    constexpr uint32_t Buckets = 1u << DigitBits;
    std::fill(counts, counts + Passes * Buckets, 0);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t value = load32(data + 4 * i);
        for (int pass = 0; pass < Passes; ++pass)
            ++counts[pass * Buckets + (value >> (pass * DigitBits) & (Buckets - 1))];
    }
    unsigned char *from = data, *to = spare;
    for (int pass = 0; pass < Passes; ++pass) {
        uint32_t *places = &counts[pass * Buckets];
        const int shift = pass * DigitBits;
        if (places[load32(from) >> shift & (Buckets - 1)] == count)
            continue; // every number has this digit
        uint32_t start = 0;
        for (uint32_t bucket = 0; bucket < Buckets; ++bucket) {
            const uint32_t here = places[bucket];
            places[bucket] = start;
            start += here;
        }
        for (size_t i = 0; i < count; ++i) {
            const uint32_t value = load32(from + 4 * i);
            store32(to + 4 * size_t{places[value >> shift & (Buckets - 1)]++}, value);
        }
        std::swap(from, to);
    }
    if (from != data)
        std::memcpy(data, from, count * sizeof(uint32_t));
}

// Sorts the `count` numbers of at most 32 bits at `data`, with room for as
// many at `spare`: a few by comparison in `few` (room for FewPlaces), more by
// radix passes, wider ones for many, whose counts then cost little.
constexpr size_t FewPlaces = 64;
constexpr size_t MostCounts = 3 << 11;
void sortPlaces(unsigned char *data, size_t count, unsigned char *spare, uint32_t *few, uint32_t *counts)
{
    if (count <= FewPlaces) {
        std::memcpy(few, data, count * sizeof(uint32_t));
        std::sort(few, few + count);
        std::memcpy(data, few, count * sizeof(uint32_t));
    } else if (count <= 8192) {
        radixSortPlaces<8, 4>(data, count, spare, counts);
    } else {
        radixSortPlaces<11, 3>(data, count, spare, counts);
    }
}

// The classes of keys ranked by length, the counts alone: each its own slot.
class CountSlots {
public:
    static constexpr size_t Slots = 256;
    size_t add(uint64_t cls) const { return static_cast<size_t>(cls); }
    size_t find(uint64_t cls) const { return static_cast<size_t>(cls); }
    uint64_t classIn(size_t slot) const { return slot; }
};

// The classes of keys ranked by commonness, score and counts, each in a slot
// of a small open-addressed table.
class ClassSlots {
public:
    static constexpr size_t Slots = 2048;
    static constexpr size_t MostClasses = Slots / 2;
    static constexpr uint64_t Empty = ~uint64_t{0};

    ClassSlots() : classes_(Slots, Empty) {}
    // The slot of `key`'s class, made when new; Slots when the table is full.
    size_t add(uint64_t cls)
    {
        size_t slot = first(cls);
        while (classes_[slot] != cls && classes_[slot] != Empty)
            slot = (slot + 1) & (Slots - 1);
        if (classes_[slot] == Empty) {
            if (used_ == MostClasses)
                return Slots;
            classes_[slot] = cls;
            ++used_;
        }
        return slot;
    }
    size_t find(uint64_t cls) const
    {
        size_t slot = first(cls);
        while (classes_[slot] != cls)
            slot = (slot + 1) & (Slots - 1);
        return slot;
    }
    uint64_t classIn(size_t slot) const { return classes_[slot]; }

private:
    static size_t first(uint64_t cls) { return static_cast<size_t>(cls * 0x9E3779B97F4A7C15 >> 53); }

    std::vector<uint64_t> classes_;
    size_t used_ = 0;
};

} // namespace

uint64_t RankedKeyspells::sortedKey(size_t i) const
{
    if (!grouped_)
        return sorted_[i];
    const size_t g = static_cast<size_t>(std::upper_bound(groupStarts_.begin(), groupStarts_.end(), i) -
                                         groupStarts_.begin()) - 1;
    return groupedPlaces(reinterpret_cast<const unsigned char *>(keys_.data()), g, static_cast<uint32_t>(i));
}

// When the places of the keys fit 32 bits (the classic keypad) and their
// classes, the bits above (the counts, and the score), are few: the keys are
// put in class order where they are, then each class's places are written
// as 32-bit numbers into the first half of the class's own room and sorted
// with the second half as the spare. No memory is touched that the keys did
// not already fill: on some virtual machines every page touched for the first
// time costs more than sorting the keys on it.
bool RankedKeyspells::sortByClass()
{
    if (countsShift_ > 32)
        return false;
    // Without a score, the counts are a class of 8 bits.
    return byCommonness_ ? sortByClassIn<ClassSlots>() : sortByClassIn<CountSlots>();
}

template <class Slots>
bool RankedKeyspells::sortByClassIn()
{
    const int shift = countsShift_;
    Slots slots;
    std::vector<uint32_t> next(Slots::Slots, 0);
    for (const uint64_t key : keys_) {
        const size_t slot = slots.add(key >> shift);
        if (slot == Slots::Slots)
            return false;
        ++next[slot];
    }
    std::vector<uint32_t> order;
    for (size_t slot = 0; slot < Slots::Slots; ++slot)
        if (next[slot] != 0)
            order.push_back(static_cast<uint32_t>(slot));
    std::sort(order.begin(), order.end(),
              [&slots](uint32_t a, uint32_t b) { return slots.classIn(a) < slots.classIn(b); });
    std::vector<uint32_t> end(Slots::Slots, 0);
    groupStarts_.clear();
    uint32_t start = 0;
    for (const uint32_t slot : order) {
        groupStarts_.push_back(start);
        start += next[slot];
        next[slot] = groupStarts_.back();
        end[slot] = start;
    }
    groupStarts_.push_back(start);

    // Each key goes to the next free place of its class, the key it displaces on to its own.
    for (const uint32_t slot : order) {
        while (next[slot] < end[slot]) {
            uint64_t key = keys_[next[slot]];
            size_t to = slots.find(key >> shift);
            while (to != slot) {
                std::swap(key, keys_[next[to]++]);
                to = slots.find(key >> shift);
            }
            keys_[next[slot]++] = key;
        }
    }

    std::vector<uint32_t> few(FewPlaces), counts(MostCounts);
    auto *bytes = reinterpret_cast<unsigned char *>(keys_.data());
    const uint64_t placesMask = (uint64_t{1} << shift) - 1;
    for (size_t g = 0; g + 1 < groupStarts_.size(); ++g) {
        unsigned char *group = bytes + 8 * size_t{groupStarts_[g]};
        const size_t count = groupStarts_[g + 1] - groupStarts_[g];
        for (size_t j = 0; j < count; ++j) {
            uint64_t key;
            std::memcpy(&key, group + 8 * j, sizeof key);
            store32(group + 4 * j, static_cast<uint32_t>(key & placesMask));
        }
        sortPlaces(group, count, group + 4 * count, few.data(), counts.data());
    }
    grouped_ = true;
    return true;
}

// A least-significant-digit radix sort: passes of 10 bits cover the bits a key
// uses (38 with the classic keypad's keys, four passes; 48 with the modern
// one's, five; one pass more for the score of the ranking by commonness), in linear time where a comparison sort of tens of thousands
// of keys costs several times more. One reading of the keys counts the digits
// of all passes; a pass whose digit every key shares is skipped.
template <int Passes>
void RankedKeyspells::sortKeys()
{
    constexpr int DigitBits = 10;
    constexpr size_t Buckets = size_t{1} << DigitBits;
    static_assert(Passes * DigitBits >= 3 * MaxDigits + 8, "the passes cover the key");
    static_assert(6 * DigitBits >= 4 * MaxDigits + 8 + common_score::ScoreBits, "the passes cover a scored key");
    if (spareSize_ < keys_.size()) {
        spareSize_ = std::max(keys_.size(), ExpectedMost);
        spare_.reset(new uint64_t[spareSize_]); // left unset: every place is written before it is read
        prefault(spare_.get(), spareSize_ * sizeof(uint64_t));
    }
    uint64_t *from = keys_.data();
    uint64_t *to = spare_.get();
    const size_t size = keys_.size();
    std::vector<uint32_t> counts(Passes * Buckets);
    for (size_t i = 0; i < size; ++i)
        for (int pass = 0; pass < Passes; ++pass)
            ++counts[pass * Buckets + (from[i] >> (pass * DigitBits) & (Buckets - 1))];
    for (int pass = 0; pass < Passes; ++pass) {
        uint32_t *places = &counts[pass * Buckets];
        const int shift = pass * DigitBits;
        if (places[from[0] >> shift & (Buckets - 1)] == size)
            continue; // every key has this digit: the pass would change nothing
        uint32_t start = 0;
        for (size_t bucket = 0; bucket < Buckets; ++bucket) {
            const uint32_t here = places[bucket];
            places[bucket] = start;
            start += here;
        }
        for (size_t i = 0; i < size; ++i)
            to[places[from[i] >> shift & (Buckets - 1)]++] = from[i];
        std::swap(from, to);
    }
    sorted_ = from;
}

} // namespace keyspell
