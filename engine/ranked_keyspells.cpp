#include "ranked_keyspells.h"

#include "keyletters.h"

#include <algorithm>

namespace keyspell {

namespace {

constexpr int CountsShift = 3 * MaxDigits;
constexpr uint64_t NoPieceStarts = 4;

// Results of a number of up to ten digits that all fit in memory are far
// fewer; room for them is taken at once so the keys are never copied as they
// grow (memory not used is never touched).
constexpr size_t ExpectedMost = 1 << 17;

// What each character of a result stands for in its key: 0 for a digit,
// 1, 2 or 3 for a key's first, second or third letter; Space for a space.
constexpr uint8_t Space = 8;
struct PlaceCodes {
    uint8_t code[256] = {};
    constexpr PlaceCodes()
    {
        for (int i = 0; KeyLetters[i] != '\0'; ++i)
            code[static_cast<unsigned char>(KeyLetters[i])] = static_cast<uint8_t>(1 + i % 3);
        code[' '] = Space;
    }
};
constexpr PlaceCodes Codes;

} // namespace

void RankedKeyspells::reset(const std::string &number, size_t limit)
{
    length_ = static_cast<int>(number.size());
    for (size_t p = 0; p < number.size(); ++p) {
        const char digit = number[p];
        characters_[p][0] = digit;
        for (int choice = 0; choice < 3; ++choice)
            characters_[p][1 + choice] = digit >= '2' && digit <= '9' ? keyLetter(digit - '0', choice) : digit;
    }
    limit_ = limit;
    keys_.clear();
    if (limit == 0)
        keys_.reserve(ExpectedMost);
}

uint64_t RankedKeyspells::keyOf(std::string_view keyspell) const
{
    uint64_t places = 0, mark = NoPieceStarts;
    int letters = 0, longest = 0, run = 0;
    for (const char ch : keyspell) {
        const uint8_t code = Codes.code[static_cast<unsigned char>(ch)];
        if (code == Space) {
            mark = 0;
            run = 0;
            continue;
        }
        run = code == 0 ? 0 : run + 1;
        letters += code != 0;
        longest = std::max(longest, run);
        places = places << 3 | mark | code;
        mark = NoPieceStarts;
    }
    places <<= 3 * (MaxDigits - length_);
    return static_cast<uint64_t>(length_ - longest) << (CountsShift + 4) |
           static_cast<uint64_t>(length_ - letters) << CountsShift | places;
}

std::string_view RankedKeyspells::textOf(uint64_t key, char *text) const
{
    size_t size = 0;
    for (int p = 0; p < length_; ++p) {
        const uint64_t place = key >> (3 * (MaxDigits - 1 - p)) & 7;
        if (p > 0 && (place & NoPieceStarts) == 0)
            text[size++] = ' ';
        text[size++] = characters_[p][place & 3];
    }
    return {text, size};
}

bool RankedKeyspells::take(std::string_view keyspell)
{
    const uint64_t key = keyOf(keyspell);
    if (limit_ == 0) {
        keys_.push_back(key);
    } else if (keys_.size() < limit_) {
        keys_.push_back(key);
        std::push_heap(keys_.begin(), keys_.end());
    } else if (key < keys_.front()) {
        std::pop_heap(keys_.begin(), keys_.end());
        keys_.back() = key;
        std::push_heap(keys_.begin(), keys_.end());
    }
    return true;
}

bool RankedKeyspells::couldKeep(int longest, int letters) const
{
    if (limit_ == 0 || keys_.size() < limit_)
        return true;
    // The best such a result could rank; equal counts may still win on the text.
    const uint64_t best = static_cast<uint64_t>(std::max(length_ - longest, 0)) << 4 |
                          static_cast<uint64_t>(std::max(length_ - letters, 0));
    return best <= keys_.front() >> CountsShift;
}

void RankedKeyspells::finish() { std::sort(keys_.begin(), keys_.end()); }

} // namespace keyspell
