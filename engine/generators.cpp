#include "generators.h"

#include "head_lookups.h"
#include "keyletters.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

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

// The ranking key of one result: "%.2d%.2d" of the two numbers, then the result.
// The result's first 24 characters ride along in the key (big-endian, zero-padded),
// so sorting compares keys alone and reaches for the strings only past that.
struct RankKey {
    int fromLongest; // number length less the longest run of letters
    int fromLetters; // number length less the count of letters
    uint64_t text[3];
    uint32_t position;
};

constexpr size_t KeyTextBytes = sizeof(RankKey::text);

void FillKeyText(RankKey &key, const std::string &s)
{
    for (size_t word = 0; word < 3; ++word) {
        uint64_t value = 0;
        for (size_t i = word * 8; i < word * 8 + 8; ++i)
            value = (value << 8) | (i < s.size() ? static_cast<unsigned char>(s[i]) : 0u);
        key.text[word] = value;
    }
}

std::string FormatRankKey(const RankKey &key, const std::string &text)
{
    char head[32];
    std::snprintf(head, sizeof head, "%.2d%.2d", key.fromLongest, key.fromLetters);
    return head + text;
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
    bool twoDigitKeys = true;
    for (const std::string &s : out) {
        int letters = 0, longest = 0, run = 0;
        for (const char ch : s) {
            if (IsLetter(ch)) {
                ++letters;
                longest = std::max(longest, ++run);
            } else {
                run = 0;
            }
        }
        RankKey key{length - longest, length - letters, {}, static_cast<uint32_t>(keys.size())};
        FillKeyText(key, s);
        twoDigitKeys = twoDigitKeys && key.fromLongest >= 0 && key.fromLongest <= 99 &&
                       key.fromLetters >= 0 && key.fromLetters <= 99;
        keys.push_back(key);
    }

    // Within 0..99 both numbers print as exactly two digits, so comparing them as
    // numbers and then the text orders exactly as comparing the formatted keys.
    if (twoDigitKeys) {
        std::sort(keys.begin(), keys.end(), [&out](const RankKey &a, const RankKey &b) {
            if (a.fromLongest != b.fromLongest)
                return a.fromLongest < b.fromLongest;
            if (a.fromLetters != b.fromLetters)
                return a.fromLetters < b.fromLetters;
            for (size_t word = 0; word < 3; ++word)
                if (a.text[word] != b.text[word])
                    return a.text[word] < b.text[word];
            const std::string &sa = out[a.position], &sb = out[b.position];
            if (sa.size() <= KeyTextBytes || sb.size() <= KeyTextBytes)
                return sa.size() < sb.size();
            return sa.compare(KeyTextBytes, std::string::npos, sb, KeyTextBytes, std::string::npos) < 0;
        });
        StringList ranked;
        ranked.reserve(out.size());
        for (const RankKey &key : keys)
            ranked.push_back(std::move(out[key.position]));
        out.swap(ranked);
        return;
    }

    // Results that did not come from this number: rank by the formatted key itself.
    StringList formatted;
    formatted.reserve(out.size());
    for (const RankKey &key : keys)
        formatted.push_back(FormatRankKey(key, out[key.position]));
    std::sort(formatted.begin(), formatted.end());
    for (size_t i = 0; i < formatted.size(); ++i)
        out[i] = formatted[i].substr(std::min<size_t>(4, formatted[i].size()));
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
