#include "generators.h"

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
    AllRealMaker(const std::string &number, HeadWords &heads, KeyspellSink &out)
        : number_(number), heads_(heads), out_(out)
    {
    }

    void step(size_t pos)
    {
        const size_t n = number_.size() - pos;
        for (size_t i = n; i >= 1 && !stopped_; --i) {
            const bool lone = i == 1 && (number_[pos] == '0' || number_[pos] == '1');
            const StringList &words = lone ? loneDigit(number_[pos]) : heads_.words(pos, i);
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
    HeadWords &heads_;
    KeyspellSink &out_;
    PieceBuffer pieces_;
    StringList lone_{std::string()};
    bool stopped_ = false;
};

// Makes each result's ranking key from its pieces as they are put together,
// so no result is ever written out as text before it is ranked. `Bits` is the
// width of a place in the keys, fixed for the run.
template <int Bits>
class SomeRealMaker {
public:
    SomeRealMaker(const std::string &number, HeadWords &heads, RankedKeyspells &out)
        : number_(number), heads_(heads), out_(out)
    {
        const size_t length = number.size();
        threshold_ = length <= 3 ? 0 : length <= 7 ? 1 : 2;
    }

    // `longest` and `letters` describe the pieces so far, for the ranking to
    // say whether anything made from them could be kept; `places` holds their
    // positions' fields of the key.
    void step(size_t pos, bool afterWord, bool hasLong, int longest, int letters, uint64_t places)
    {
        const size_t n = number_.size() - pos;
        if (!out_.couldKeep(std::max(longest, static_cast<int>(n)), letters + static_cast<int>(n)))
            return;
        for (size_t i = n; i >= 1; --i) {
            const std::vector<uint64_t> &words = heads_.places(pos, i);
            if (!words.empty()) {
                const int wordLength = static_cast<int>(i);
                const int longer = std::max(longest, wordLength);
                for (const uint64_t word : words) {
                    if (i == n)
                        out_.takeKey(out_.template keyOfPieces<Bits>(places | word, longer, letters + wordLength));
                    else
                        step(pos + i, true, hasLong || i > threshold_, longer, letters + wordLength, places | word);
                }
            } else if (afterWord && (i < n || hasLong)) {
                const uint64_t digits = places | digitPlaces(pos, i);
                if (i == n)
                    out_.takeKey(out_.template keyOfPieces<Bits>(digits, longest, letters));
                else
                    step(pos + i, false, hasLong, longest, letters, digits);
            }
        }
    }

private:
    static uint64_t digitPlaces(size_t pos, size_t length)
    {
        uint64_t places = 0;
        for (size_t j = 0; j < length; ++j)
            places |= RankedKeyspells::placeField(pos + j, j == 0, 0, Bits);
        return places;
    }

    const std::string &number_;
    HeadWords &heads_;
    RankedKeyspells &out_;
    size_t threshold_;
};

// Answers false once the sink wants no more.
bool lettersStep(std::string &s, size_t p, KeypadKind keypad, KeyspellSink &out)
{
    if (p == s.size())
        return out.take(s);
    const char digit = s[p];
    if (digit < '2' || digit > '9')
        return lettersStep(s, p + 1, keypad, out);
    bool more = true;
    const int letters = lettersOnKey(digit - '0', keypad);
    for (int choice = 0; choice < letters && more; ++choice) {
        s[p] = keyLetter(digit - '0', choice, keypad);
        more = lettersStep(s, p + 1, keypad, out);
    }
    s[p] = digit;
    return more;
}

bool validLength(const std::string &number) { return !number.empty() && number.size() <= MaxDigits; }

} // namespace

void makeAllReal(Dictionary &dict, const std::string &number, HeadWords &heads, KeyspellSink &out)
{
    if (!dict.isOpen() || !validLength(number))
        return;
    heads.reset(dict, number);
    AllRealMaker(number, heads, out).step(0);
}

void makeSomeReal(Dictionary &dict, const std::string &number, size_t limit, HeadWords &heads, RankedKeyspells &out)
{
    out.reset(number, limit, dict.keypad());
    if (dict.isOpen() && validLength(number)) {
        heads.reset(dict, number);
        if (out.placeBits() == 3)
            SomeRealMaker<3>(number, heads, out).step(0, true, false, 0, 0, 0);
        else
            SomeRealMaker<4>(number, heads, out).step(0, true, false, 0, 0, 0);
    }
    out.finish();
}

void makeJustLetters(const std::string &number, KeyspellSink &out, KeypadKind keypad)
{
    if (!validLength(number))
        return;
    std::string s = number;
    lettersStep(s, 0, keypad, out);
}

namespace {

// Hands over at most `best` results (0: all), then stops the generator.
class FirstOnes : public KeyspellSink {
public:
    FirstOnes(KeyspellSink &out, size_t best) : out_(out), best_(best) {}
    bool take(std::string_view keyspell) override
    {
        ++count_;
        return out_.take(keyspell) && (best_ == 0 || count_ < best_);
    }

private:
    KeyspellSink &out_;
    size_t best_;
    size_t count_ = 0;
};

} // namespace

void KeyspellMaker::make(MakeMode mode, Dictionary &dict, const std::string &number, KeyspellSink &out)
{
    switch (mode) {
    case MakeMode::AllReal: {
        FirstOnes first(out, best_);
        makeAllReal(dict, number, heads_, first);
        break;
    }
    case MakeMode::JustLetters: {
        FirstOnes first(out, best_);
        makeJustLetters(number, first, keypad_);
        break;
    }
    case MakeMode::SomeReal:
        makeRanked(dict, number).forEach([&out](std::string_view keyspell) { return out.take(keyspell); });
        break;
    }
}

const RankedKeyspells &KeyspellMaker::makeRanked(Dictionary &dict, const std::string &number)
{
    // Limited while ranked: the generator leaves out what cannot be among the best.
    makeSomeReal(dict, number, best_, heads_, ranked_);
    return ranked_;
}

} // namespace keyspell
