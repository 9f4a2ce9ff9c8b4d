#include "generators.h"

#include "head_lookups.h"
#include "keyletters.h"

#include <algorithm>

namespace keyspell {

namespace {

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
    std::string_view Text() const { return text_; }

private:
    std::string text_;
};

class AllRealMaker {
public:
    AllRealMaker(TWordDictionary &dict, const std::string &number, KeyspellSink &out)
        : number_(number), out_(out), lookups_(dict, number)
    {
    }

    void Step(size_t pos)
    {
        const size_t n = number_.size() - pos;
        for (size_t i = n; i >= 1 && !stopped_; --i) {
            const bool lone = i == 1 && (number_[pos] == '0' || number_[pos] == '1');
            const StringList &words = lone ? Lone(number_[pos]) : lookups_.Words(pos, i);
            for (size_t w = 0; w < words.size() && !stopped_; ++w) {
                const size_t mark = pieces_.Push(words[w]);
                if (i == n)
                    stopped_ = !out_.Take(pieces_.Text());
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
    KeyspellSink &out_;
    HeadLookups lookups_;
    PieceBuffer pieces_;
    StringList lone_{std::string()};
    bool stopped_ = false;
};

class SomeRealMaker {
public:
    SomeRealMaker(TWordDictionary &dict, const std::string &number, KeyspellSink &out)
        : number_(number), out_(out), lookups_(dict, number)
    {
        const size_t length = number.size();
        threshold_ = length <= 3 ? 0 : length <= 7 ? 1 : 2;
    }

    // `longest` and `letters` describe the pieces so far, for the sink to say
    // whether anything made from them could be kept.
    void Step(size_t pos, bool afterWord, bool hasLong, int longest, int letters)
    {
        const size_t n = number_.size() - pos;
        if (!out_.CouldKeep(std::max(longest, static_cast<int>(n)), letters + static_cast<int>(n)))
            return;
        for (size_t i = n; i >= 1 && !stopped_; --i) {
            const StringList &words = lookups_.Words(pos, i);
            if (!words.empty()) {
                const int wordLength = static_cast<int>(i);
                for (size_t w = 0; w < words.size() && !stopped_; ++w) {
                    const size_t mark = pieces_.Push(words[w]);
                    if (i == n)
                        stopped_ = !out_.Take(pieces_.Text());
                    else
                        Step(pos + i, true, hasLong || i > threshold_, std::max(longest, wordLength),
                             letters + wordLength);
                    pieces_.PopTo(mark);
                }
            } else if (afterWord && (i < n || hasLong)) {
                const size_t mark = pieces_.Push(number_.data() + pos, i);
                if (i == n)
                    stopped_ = !out_.Take(pieces_.Text());
                else
                    Step(pos + i, false, hasLong, longest, letters);
                pieces_.PopTo(mark);
            }
        }
    }

private:
    const std::string &number_;
    KeyspellSink &out_;
    HeadLookups lookups_;
    PieceBuffer pieces_;
    size_t threshold_;
    bool stopped_ = false;
};

// Answers false once the sink wants no more.
bool LettersStep(std::string &s, size_t p, KeyspellSink &out)
{
    if (p == s.size())
        return out.Take(s);
    const char digit = s[p];
    if (digit < '2' || digit > '9')
        return LettersStep(s, p + 1, out);
    bool more = true;
    for (int choice = 0; choice < 3 && more; ++choice) {
        s[p] = KeyLetter(digit - '0', choice);
        more = LettersStep(s, p + 1, out);
    }
    s[p] = digit;
    return more;
}

bool ValidLength(const std::string &number) { return !number.empty() && number.size() <= MaxDigits; }

} // namespace

std::string JoinChunk(const std::string &prefix, const std::string &piece)
{
    return prefix.empty() ? piece : prefix + " " + piece;
}

void MakeAllReal(TWordDictionary &dict, const std::string &number, KeyspellSink &out)
{
    if (!dict.IsOpen() || !ValidLength(number))
        return;
    AllRealMaker(dict, number, out).Step(0);
}

void MakeAllReal(TWordDictionary &dict, const std::string &number, StringList &out)
{
    StringListSink sink(out);
    MakeAllReal(dict, number, sink);
}

void MakeSomeReal(TWordDictionary &dict, const std::string &number, size_t limit, RankedKeyspells &out)
{
    out.Reset(number, limit);
    if (dict.IsOpen() && ValidLength(number))
        SomeRealMaker(dict, number, out).Step(0, true, false, 0, 0);
    out.Finish();
}

void MakeSomeReal(TWordDictionary &dict, const std::string &number, StringList &out)
{
    if (!dict.IsOpen() || !ValidLength(number))
        return;
    StringListSink sink(out);
    SomeRealMaker(dict, number, sink).Step(0, true, false, 0, 0);
    RankSomeReal(number, out);
}

void MakeJustLetters(const std::string &number, KeyspellSink &out)
{
    if (!ValidLength(number))
        return;
    std::string s = number;
    LettersStep(s, 0, out);
}

void MakeJustLetters(const std::string &number, StringList &out)
{
    StringListSink sink(out);
    MakeJustLetters(number, sink);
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
