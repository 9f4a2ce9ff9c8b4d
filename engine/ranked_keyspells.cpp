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
    sortedPlaces_ = nullptr;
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

bool RankedKeyspells::couldKeep(uint64_t places, int longest, int letters) const
{
    if (limit_ == 0 || keys_.size() < limit_)
        return true;
    // The best such a result could rank; equal counts may still win on the text.
    const uint64_t best = (places >> (countsShift_ + 8)) << 8 |
                          static_cast<uint64_t>(std::max(length_ - longest, 0)) << 4 |
                          static_cast<uint64_t>(std::max(length_ - letters, 0));
    return best <= keys_.front() >> countsShift_;
}

void RankedKeyspells::finish()
{
    sorted_ = keys_.data();
    sortedPlaces_ = nullptr;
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

// Sorts `count` numbers of at most 30 bits at `data` with `spare` (room for as
// many): small groups by comparison, large ones by three radix passes.
void sortPlaces(uint32_t *data, size_t count, uint32_t *spare)
{
    if (count < 1024) {
        std::sort(data, data + count);
        return;
    }
    constexpr int DigitBits = 10;
    constexpr uint32_t Buckets = 1u << DigitBits;
    uint32_t counts[3][Buckets] = {};
    for (size_t i = 0; i < count; ++i)
        for (int pass = 0; pass < 3; ++pass)
            ++counts[pass][data[i] >> (pass * DigitBits) & (Buckets - 1)];
    uint32_t *from = data, *to = spare;
    for (int pass = 0; pass < 3; ++pass) {
        uint32_t *places = counts[pass];
        const int shift = pass * DigitBits;
        if (places[from[0] >> shift & (Buckets - 1)] == count)
            continue;
        uint32_t start = 0;
        for (uint32_t bucket = 0; bucket < Buckets; ++bucket) {
            const uint32_t here = places[bucket];
            places[bucket] = start;
            start += here;
        }
        for (size_t i = 0; i < count; ++i)
            to[places[from[i] >> shift & (Buckets - 1)]++] = from[i];
        std::swap(from, to);
    }
    if (from != data)
        std::copy(from, from + count, data);
}

} // namespace

// When the places fit 32 bits (the classic keypad) and the bits above them,
// the class of a key (its score and counts), span few values: one counting
// pass groups the places by class, then each group is sorted on its own. The
// 32-bit places halve the memory a sort of 64-bit keys moves and faults in,
// and take three passes, not four or five.
bool RankedKeyspells::sortByClass()
{
    constexpr uint64_t MostClasses = 4096;
    if (countsShift_ > 30)
        return false;
    const size_t size = keys_.size();
    uint64_t least = ~uint64_t{0}, most = 0;
    for (const uint64_t key : keys_) {
        least = std::min(least, key >> countsShift_);
        most = std::max(most, key >> countsShift_);
    }
    if (most - least >= MostClasses)
        return false;
    std::vector<uint32_t> starts(most - least + 2, 0);
    for (const uint64_t key : keys_)
        ++starts[(key >> countsShift_) - least + 1];
    size_t largest = 0;
    for (size_t c = 1; c < starts.size(); ++c) {
        largest = std::max<size_t>(largest, starts[c]);
        starts[c] += starts[c - 1];
    }
    if (placesSize_ < size) {
        placesSize_ = std::max(size, ExpectedMost);
        places_.reset(new uint32_t[placesSize_]); // left unset: every place is written before it is read
        prefault(places_.get(), placesSize_ * sizeof(uint32_t));
    }
    if (groupSpareSize_ < largest) {
        groupSpareSize_ = largest;
        groupSpare_.reset(new uint32_t[largest]);
        prefault(groupSpare_.get(), largest * sizeof(uint32_t));
    }
    const uint32_t placesMask = static_cast<uint32_t>((uint64_t{1} << countsShift_) - 1);
    std::vector<uint32_t> next(starts.begin(), starts.end() - 1);
    for (const uint64_t key : keys_)
        places_[next[(key >> countsShift_) - least]++] = static_cast<uint32_t>(key) & placesMask;
    for (size_t c = 0; c + 1 < starts.size(); ++c)
        sortPlaces(places_.get() + starts[c], starts[c + 1] - starts[c], groupSpare_.get());
    sortedPlaces_ = places_.get();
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
