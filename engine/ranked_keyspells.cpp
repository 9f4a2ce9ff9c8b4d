/*
 * Turns the results of one number into integer keys that sort as the results rank, and keeps
 * either all of them or the best few. reset fixes the length, the field widths and the letter
 * table that the other methods rely on, so it comes before any result is taken. Without a limit
 * the keys go to the class buckets; with one they go to a heap. finish puts them in order and, for
 * long lists, prepares the texts of groups of digits.
 */
#include "ranked_keyspells.h"

#include "keyletters.h"

#include <algorithm>

namespace keyspell {

namespace {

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
    placesMask_ = placesMask(placeBits_);
    for (size_t p = 0; p < number.size(); ++p) {
        const char digit = number[p];
        const bool letters = digit >= '2' && digit <= '9';
        const int count = letters ? lettersOnKey(digit - '0', keypad) : 0;
        // On the classic keypad the row for 2 reads 2, A, B, C, 2: a code without a letter falls
        // back to the digit.
        characters_[p][0] = digit;
        for (int choice = 0; choice < 4; ++choice)
            characters_[p][1 + choice] = choice < count ? keyLetter(digit - '0', choice, keypad) : digit;
    }
    limit_ = limit;
    groups_.clear();
    keys_.clear();
    narrow_.clear();
    wide_.clear();
}

// For 228 on the classic keypad, "A CT" has the places 5, 3, 5: 4 + 1 for A, 3 for C after a
// space, 4 + 1 for T. Its longest word has 2 letters and it has 3 in all, so the counts are 1 and
// 0. The score bits stay 0.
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
    // Puts the first digit in the highest place whatever the length, provided the result has one
    // character besides spaces for each digit.
    places <<= placeBits_ * (MaxDigits - length_);
    return static_cast<uint64_t>(length_ - longest) << (countsShift_ + 4) |
           static_cast<uint64_t>(length_ - letters) << countsShift_ | places;
}

bool RankedKeyspells::take(std::string_view keyspell) { return takeKey(keyOf(keyspell)); }

bool RankedKeyspells::takeLimited(uint64_t key)
{
    if (keys_.size() < limit_) {
        keys_.push_back(key);
        std::push_heap(keys_.begin(), keys_.end());
    } else if (key < keys_.front()) {
        // Moves the worst key to the back, where the new one overwrites it. A key equal to the
        // worst is not taken.
        std::pop_heap(keys_.begin(), keys_.end());
        keys_.back() = key;
        std::push_heap(keys_.begin(), keys_.end());
    }
    return true;
}

void RankedKeyspells::finish()
{
    // Sorting ends the heap: the front is now the best key, so takeLimited and couldKeep no longer
    // work after this.
    if (limit_ != 0)
        std::sort(keys_.begin(), keys_.end());
    else if (placeBits_ == 3)
        narrow_.finish();
    else
        wide_.finish();
    if (placeBits_ == 3 && size() >= GroupsFrom<3>)
        makeGroups<3>();
    else if (placeBits_ == 4 && size() >= GroupsFrom<4>)
        makeGroups<4>();
}

template <int Bits>
void RankedKeyspells::makeGroups()
{
    constexpr int Group = GroupOf<Bits>;
    static_assert(2 * Group <= sizeof(GroupText::bytes), "a group's text fits its bytes");
    constexpr unsigned noPieceStarts = 1u << (Bits - 1);
    constexpr unsigned placeMask = (1u << Bits) - 1;
    constexpr size_t perGroup = size_t{1} << Group * Bits;
    const int lead = length_ % Group;
    // Ten classic digits leave a lead of 1 and three groups of 512 texts each.
    groups_.assign(static_cast<size_t>(length_ / Group) * perGroup, GroupText{});
    GroupText *group = groups_.data();
    for (int p = lead; p < length_; p += Group) {
        for (unsigned places = 0; places < perGroup; ++places, ++group) {
            uint8_t size = 0;
            // As Texts writes each position: its character, after a space where a piece starts.
            for (int i = 0; i < Group; ++i) {
                const unsigned place = places >> (Group - 1 - i) * Bits & placeMask;
                if ((place & noPieceStarts) == 0)
                    group->bytes[size++] = ' ';
                const unsigned code = place & (noPieceStarts - 1);
                // A modern place has three code bits, up to 7, but a row has only five characters.
                group->bytes[size++] = code <= 4 ? characters_[p + i][code] : '?'; // '?': no key has that letter
            }
            group->size = size;
        }
    }
}

} // namespace keyspell
