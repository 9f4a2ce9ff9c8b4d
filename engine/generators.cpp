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
    size_t push(const char *piece, size_t length)
    {
        const size_t mark = text_.size();
        if (mark != 0)
            text_ += ' ';
        text_.append(piece, length);
        return mark;
    }
    size_t push(const std::string &piece) { return push(piece.data(), piece.size()); }
    void popTo(size_t mark) { text_.resize(mark); }
    std::string_view text() const { return text_; }

private:
    std::string text_;
};

class AllRealMaker {
public:
    AllRealMaker(Dictionary &dict, const std::string &number, KeyspellSink &out)
        : number_(number), out_(out), lookups_(dict, number)
    {
    }

    void step(size_t pos)
    {
        const size_t n = number_.size() - pos;
        for (size_t i = n; i >= 1 && !stopped_; --i) {
            const bool lone = i == 1 && (number_[pos] == '0' || number_[pos] == '1');
            const StringList &words = lone ? loneDigit(number_[pos]) : lookups_.words(pos, i);
            for (size_t w = 0; w < words.size() && !stopped_; ++w) {
                const size_t mark = pieces_.push(words[w]);
                if (i == n)
                    stopped_ = !out_.take(pieces_.text());
                else
                    step(pos + i);
                pieces_.popTo(mark);
            }
        }
    }

private:
    const StringList &loneDigit(char digit)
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
    SomeRealMaker(Dictionary &dict, const std::string &number, KeyspellSink &out)
        : number_(number), out_(out), lookups_(dict, number)
    {
        const size_t length = number.size();
        threshold_ = length <= 3 ? 0 : length <= 7 ? 1 : 2;
    }

    // `longest` and `letters` describe the pieces so far, for the sink to say
    // whether anything made from them could be kept.
    void step(size_t pos, bool afterWord, bool hasLong, int longest, int letters)
    {
        const size_t n = number_.size() - pos;
        if (!out_.couldKeep(std::max(longest, static_cast<int>(n)), letters + static_cast<int>(n)))
            return;
        for (size_t i = n; i >= 1 && !stopped_; --i) {
            const StringList &words = lookups_.words(pos, i);
            if (!words.empty()) {
                const int wordLength = static_cast<int>(i);
                for (size_t w = 0; w < words.size() && !stopped_; ++w) {
                    const size_t mark = pieces_.push(words[w]);
                    if (i == n)
                        stopped_ = !out_.take(pieces_.text());
                    else
                        step(pos + i, true, hasLong || i > threshold_, std::max(longest, wordLength),
                             letters + wordLength);
                    pieces_.popTo(mark);
                }
            } else if (afterWord && (i < n || hasLong)) {
                const size_t mark = pieces_.push(number_.data() + pos, i);
                if (i == n)
                    stopped_ = !out_.take(pieces_.text());
                else
                    step(pos + i, false, hasLong, longest, letters);
                pieces_.popTo(mark);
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
bool lettersStep(std::string &s, size_t p, KeyspellSink &out)
{
    if (p == s.size())
        return out.take(s);
    const char digit = s[p];
    if (digit < '2' || digit > '9')
        return lettersStep(s, p + 1, out);
    bool more = true;
    for (int choice = 0; choice < 3 && more; ++choice) {
        s[p] = keyLetter(digit - '0', choice);
        more = lettersStep(s, p + 1, out);
    }
    s[p] = digit;
    return more;
}

bool validLength(const std::string &number) { return !number.empty() && number.size() <= MaxDigits; }

} // namespace

std::string joinChunk(const std::string &prefix, const std::string &piece)
{
    return prefix.empty() ? piece : prefix + " " + piece;
}

void makeAllReal(Dictionary &dict, const std::string &number, KeyspellSink &out)
{
    if (!dict.isOpen() || !validLength(number))
        return;
    AllRealMaker(dict, number, out).step(0);
}

void makeAllReal(Dictionary &dict, const std::string &number, StringList &out)
{
    StringListSink sink(out);
    makeAllReal(dict, number, sink);
}

void makeSomeReal(Dictionary &dict, const std::string &number, size_t limit, RankedKeyspells &out)
{
    out.reset(number, limit);
    if (dict.isOpen() && validLength(number))
        SomeRealMaker(dict, number, out).step(0, true, false, 0, 0);
    out.finish();
}

void makeSomeReal(Dictionary &dict, const std::string &number, StringList &out)
{
    if (!dict.isOpen() || !validLength(number))
        return;
    StringListSink sink(out);
    SomeRealMaker(dict, number, sink).step(0, true, false, 0, 0);
    rankSomeReal(number, out);
}

void makeJustLetters(const std::string &number, KeyspellSink &out)
{
    if (!validLength(number))
        return;
    std::string s = number;
    lettersStep(s, 0, out);
}

void makeJustLetters(const std::string &number, StringList &out)
{
    StringListSink sink(out);
    makeJustLetters(number, sink);
}

void makeKeyspells(MakeMode mode, Dictionary &dict, const std::string &number, StringList &out)
{
    switch (mode) {
    case MakeMode::AllReal:
        makeAllReal(dict, number, out);
        break;
    case MakeMode::SomeReal:
        makeSomeReal(dict, number, out);
        break;
    case MakeMode::JustLetters:
        makeJustLetters(number, out);
        break;
    }
}

} // namespace keyspell
