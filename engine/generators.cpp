#include "generators.h"

#include "head_lookups.h"
#include "keyletters.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace keyspell {

namespace {

bool IsLetter(char ch) { return ch >= 'A' && ch <= 'Z'; }

// Keyspells are built in one buffer: a piece is appended before going deeper
// and cut off again afterwards.
class PieceBuffer {
public:
    size_t Push(const char *piece, size_t length)
    {
        const size_t mark = text_.size();
        if (mark != 0)
            text_ += ' ';
        text_.append(piece, length);
        return mark;
    }
    size_t Push(const std::string &piece) { return Push(piece.data(), piece.size()); }
    void PopTo(size_t mark) { text_.resize(mark); }
    const std::string &Text() const { return text_; }

private:
    std::string text_;
};

class AllRealMaker {
public:
    AllRealMaker(TWordDictionary &dict, const std::string &number, StringList &out)
        : number_(number), out_(out), lookups_(dict, number)
    {
    }

    void Step(size_t pos)
    {
        const size_t n = number_.size() - pos;
        for (size_t i = n; i >= 1; --i) {
            const bool lone = i == 1 && (number_[pos] == '0' || number_[pos] == '1');
            const StringList &words = lone ? Lone(number_[pos]) : lookups_.Words(pos, i);
            for (const std::string &word : words) {
                const size_t mark = pieces_.Push(word);
                if (i == n)
                    out_.push_back(pieces_.Text());
                else
                    Step(pos + i);
                pieces_.PopTo(mark);
            }
        }
    }

private:
    const StringList &Lone(char digit)
    {
        lone_[0].assign(1, digit);
        return lone_;
    }

    const std::string &number_;
    StringList &out_;
    HeadLookups lookups_;
    PieceBuffer pieces_;
    StringList lone_{std::string()};
};

class SomeRealMaker {
public:
    SomeRealMaker(TWordDictionary &dict, const std::string &number, StringList &out)
        : number_(number), out_(out), lookups_(dict, number)
    {
        const size_t length = number.size();
        threshold_ = length <= 3 ? 0 : length <= 7 ? 1 : 2;
    }

    void Step(size_t pos, bool afterWord, bool hasLong)
    {
        const size_t n = number_.size() - pos;
        for (size_t i = n; i >= 1; --i) {
            const StringList &words = lookups_.Words(pos, i);
            if (!words.empty()) {
                for (const std::string &word : words) {
                    const size_t mark = pieces_.Push(word);
                    if (i == n)
                        out_.push_back(pieces_.Text());
                    else
                        Step(pos + i, true, hasLong || i > threshold_);
                    pieces_.PopTo(mark);
                }
            } else if (afterWord && (i < n || hasLong)) {
                const size_t mark = pieces_.Push(number_.data() + pos, i);
                if (i == n)
                    out_.push_back(pieces_.Text());
                else
                    Step(pos + i, false, hasLong);
                pieces_.PopTo(mark);
            }
        }
    }

private:
    const std::string &number_;
    StringList &out_;
    HeadLookups lookups_;
    PieceBuffer pieces_;
    size_t threshold_;
};

void LettersStep(std::string &s, size_t p, StringList &out)
{
    if (p == s.size()) {
        out.push_back(s);
        return;
    }
    const char digit = s[p];
    if (digit >= '2' && digit <= '9') {
        for (int choice = 0; choice < 3; ++choice) {
            s[p] = KeyLetter(digit - '0', choice);
            LettersStep(s, p + 1, out);
        }
        s[p] = digit;
    } else {
        LettersStep(s, p + 1, out);
    }
}

bool ValidLength(const std::string &number) { return !number.empty() && number.size() <= MaxDigits; }

// The two numbers that rank a result: the number's length less the longest run
// of letters, and less the count of letters.
struct RankCounts {
    int fromLongest;
    int fromLetters;
};

RankCounts CountsOf(const std::string &s, int length)
{
    int letters = 0, longest = 0, run = 0;
    for (const char ch : s) {
        if (IsLetter(ch)) {
            ++letters;
            longest = std::max(longest, ++run);
        } else {
            run = 0;
        }
    }
    return {length - longest, length - letters};
}

bool FitsTwoDigits(int value) { return value >= 0 && value <= 99; }

// The ranking key of one result, packed big-endian into three integers so that
// comparing them in turn compares bytes in order: the two numbers as one byte
// each (within 0..99 that orders as their two-digit form does), then the
// result's first 18 characters, zero-padded. Sorting reaches for the strings
// only when two keys are equal that far.
struct RankKey {
    uint64_t high;     // the two numbers and characters 0..5
    uint64_t middle;   // characters 6..13
    uint32_t low;      // characters 14..17
    uint32_t position; // where the result stands in the list
};

constexpr size_t KeyTextBytes = 18;

RankKey MakeRankKey(const RankCounts &counts, const std::string &s, uint32_t position)
{
    unsigned char bytes[2 + KeyTextBytes] = {static_cast<unsigned char>(counts.fromLongest),
                                             static_cast<unsigned char>(counts.fromLetters)};
    std::memcpy(bytes + 2, s.data(), std::min(s.size(), KeyTextBytes));
    auto pack = [&bytes](size_t from, size_t count) {
        uint64_t value = 0;
        for (size_t i = from; i < from + count; ++i)
            value = (value << 8) | bytes[i];
        return value;
    };
    return {pack(0, 8), pack(8, 8), static_cast<uint32_t>(pack(16, 4)), position};
}

// The ranking done literally: "%.2d%.2d" of the two numbers before each
// result, a sort, and the first four characters cut off again.
void RankByFormattedKeys(int length, StringList &out)
{
    StringList formatted;
    formatted.reserve(out.size());
    for (const std::string &s : out) {
        const RankCounts counts = CountsOf(s, length);
        char head[32];
        std::snprintf(head, sizeof head, "%.2d%.2d", counts.fromLongest, counts.fromLetters);
        formatted.push_back(head + s);
    }
    std::sort(formatted.begin(), formatted.end());
    for (size_t i = 0; i < formatted.size(); ++i)
        out[i] = formatted[i].substr(std::min<size_t>(4, formatted[i].size()));
}

} // namespace

std::string JoinChunk(const std::string &prefix, const std::string &piece)
{
    return prefix.empty() ? piece : prefix + " " + piece;
}

void MakeAllReal(TWordDictionary &dict, const std::string &number, StringList &out)
{
    if (!dict.IsOpen() || !ValidLength(number))
        return;
    AllRealMaker(dict, number, out).Step(0);
}

void MakeSomeReal(TWordDictionary &dict, const std::string &number, StringList &out)
{
    if (!dict.IsOpen() || !ValidLength(number))
        return;
    SomeRealMaker(dict, number, out).Step(0, true, false);
    RankSomeReal(number, out);
}

void RankSomeReal(const std::string &number, StringList &out)
{
    const int length = static_cast<int>(number.size());
    std::vector<RankKey> keys;
    keys.reserve(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const std::string &s = out[i];
        const RankCounts counts = CountsOf(s, length);
        if (!FitsTwoDigits(counts.fromLongest) || !FitsTwoDigits(counts.fromLetters)) {
            // Only results that did not come from this number get here.
            RankByFormattedKeys(length, out);
            return;
        }
        keys.push_back(MakeRankKey(counts, s, static_cast<uint32_t>(i)));
    }

    std::sort(keys.begin(), keys.end(), [&out](const RankKey &a, const RankKey &b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.middle != b.middle)
            return a.middle < b.middle;
        if (a.low != b.low)
            return a.low < b.low;
        const std::string &sa = out[a.position], &sb = out[b.position];
        if (sa.size() <= KeyTextBytes || sb.size() <= KeyTextBytes)
            return sa.size() < sb.size(); // equal so far: the shorter first
        return sa.compare(KeyTextBytes, std::string::npos, sb, KeyTextBytes, std::string::npos) < 0;
    });
    StringList ranked;
    ranked.reserve(out.size());
    for (const RankKey &key : keys)
        ranked.push_back(std::move(out[key.position]));
    out.swap(ranked);
}

void MakeJustLetters(const std::string &number, StringList &out)
{
    if (!ValidLength(number))
        return;
    std::string s = number;
    LettersStep(s, 0, out);
}

void MakeKeyspells(TMakeMode mode, TWordDictionary &dict, const std::string &number, StringList &out)
{
    switch (mode) {
    case mmAllReal:
        MakeAllReal(dict, number, out);
        break;
    case mmSomeReal:
        MakeSomeReal(dict, number, out);
        break;
    case mmJustLetters:
        MakeJustLetters(number, out);
        break;
    }
}

} // namespace keyspell
