#include "generators.h"

#include "common_score.h"
#include "keyletters.h"
#include "keyspell_list.h"

#include <algorithm>

namespace keyspell {

namespace {

// No word before, or none whose pairs count.
constexpr uint32_t NoRecord = UINT32_MAX;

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

// The results of All real words with their scores, handed on best first; ties
// keep the order they came in.
class ScoredKeyspells {
public:
    void take(std::string_view keyspell, unsigned score)
    {
        texts_.take(keyspell);
        scores_.push_back(static_cast<uint16_t>(score));
    }

    void handTo(KeyspellSink &out) const
    {
        // A counting sort: scores are small numbers, and it keeps ties in order.
        std::vector<uint32_t> starts(common_score::MostScore + 2, 0);
        for (const uint16_t score : scores_)
            ++starts[score + 1];
        for (size_t i = 1; i < starts.size(); ++i)
            starts[i] += starts[i - 1];
        std::vector<uint32_t> order(scores_.size());
        for (size_t i = 0; i < scores_.size(); ++i)
            order[starts[scores_[i]]++] = static_cast<uint32_t>(i);
        for (const uint32_t i : order)
            if (!out.take(texts_.at(i)))
                return;
    }

private:
    KeyspellList texts_;
    std::vector<uint16_t> scores_;
};

class AllRealMaker {
public:
    // `scored`: where the results go with their scores, to be ranked by
    // commonness; null to hand them to `out` as they come.
    AllRealMaker(const std::string &number, HeadWords &heads, KeyspellSink &out, ScoredKeyspells *scored)
        : number_(number), heads_(heads), out_(out), scored_(scored)
    {
    }

    // `before`: the record of the word before, when a word comes before and
    // pairs are ranked; else NoRecord.
    void step(size_t pos, unsigned cost, uint32_t before = NoRecord);

private:
    const StringList &loneDigit(char digit)
    {
        lone_[0].assign(1, digit);
        return lone_;
    }

    const std::string &number_;
    HeadWords &heads_;
    KeyspellSink &out_;
    ScoredKeyspells *scored_;
    PieceBuffer pieces_;
    StringList lone_{std::string()};
    bool stopped_ = false;
};

void AllRealMaker::step(size_t pos, unsigned cost, uint32_t before)
{
    const size_t n = number_.size() - pos;
    for (size_t i = n; i >= 1 && !stopped_; --i) {
        const bool lone = i == 1 && (number_[pos] == '0' || number_[pos] == '1');
        const StringList &words = lone ? loneDigit(number_[pos]) : heads_.words(pos, i);
        const std::vector<unsigned> *costs = scored_ && !lone ? &heads_.costs(pos, i) : nullptr;
        const std::vector<uint32_t> *records = costs && heads_.pairsRanked() ? &heads_.records(pos, i) : nullptr;
        const PairBlock *pairs = records && before != NoRecord ? heads_.pairsOf(pos, i) : nullptr;
        for (size_t w = 0; w < words.size() && !stopped_; ++w) {
            unsigned more = costs ? (*costs)[w] : common_score::digitsCost(1);
            const uint32_t record = records ? (*records)[w] : NoRecord;
            if (record != NoRecord && before != NoRecord)
                more -= pairs->bonus(before, record);
            const size_t mark = pieces_.push(words[w]);
            if (i < n)
                step(pos + i, cost + more, record);
            else if (scored_)
                scored_->take(pieces_.text(), cost + more);
            else
                stopped_ = !out_.take(pieces_.text());
            pieces_.popTo(mark);
        }
    }
}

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
        scored_ = out.byCommonness();
        paired_ = scored_ && heads.pairsRanked();
        if (out.limited()) {
            // The bounds on a result's longest word and on its letters are
            // what the words that still fit allow, not the digits left:
            // results that miss the best words are then dropped at once.
            longestFrom_[length] = 0;
            lettersFrom_[length] = 0;
            for (size_t pos = length; pos-- > 0;) {
                int longest = 0;
                int letters = lettersFrom_[pos + 1]; // this digit left as it is
                for (size_t i = 1; pos + i <= length; ++i) {
                    if (heads.places(pos, i).empty())
                        continue;
                    longest = static_cast<int>(i);
                    letters = std::max(letters, static_cast<int>(i) + lettersFrom_[pos + i]);
                }
                longestFrom_[pos] = std::max(longestFrom_[pos + 1], longest);
                lettersFrom_[pos] = letters;
            }
            boundScores();
        } else {
            orderPieces();
        }
    }

    // Makes every result; with a limit, the best first as far as it can tell,
    // so that the limit soon drops the rest.
    void run()
    {
        if (out_.limited() && paired_) {
            beforeAt_[0] = NoRecord;
            step<true>(0, true, false, 0, 0, 0);
        } else if (out_.limited()) {
            step<false>(0, true, false, 0, 0, 0);
        } else if (paired_) {
            placesAt_[0] = plainPlaces_[0].data(); // no word before the first
            walk<true>(0, true, false, 0, 0, 0);
        } else {
            walk<false>(0, true, false, 0, 0, 0);
        }
    }

private:
    // A piece that may start at a position: a word, or digits left as they are.
    struct Piece {
        uint64_t places;
        int length;
        bool word;
    };
    // With pairs, beside each piece: what its word needs for them.
    struct PiecePairs {
        const PairBlock *pairs; // its head's (HeadWords::pairsOf)
        uint32_t record;        // its word's record; NoRecord for digits
        bool paired;            // a word after the first that some pair takes something off
    };

    // The pieces that may start at each position, in the order of their
    // places. Two results that differ first in a piece at one position then
    // rank as those pieces do (a shorter piece whose places begin a longer
    // one's ranks first, as a piece start ranks before a letter), so a walk
    // through the pieces in this order makes each class's results in ranked
    // order, and they need no sorting.
    void orderPieces()
    {
        const size_t length = number_.size();
        for (size_t pos = 0; pos < length; ++pos) {
            std::vector<std::pair<Piece, PiecePairs>> &sorting = sortingPieces_;
            sorting.clear();
            for (size_t i = 1; pos + i <= length; ++i) {
                const std::vector<uint64_t> &words = heads_.places(pos, i);
                const PairBlock *pairs = paired_ && pos > 0 && !words.empty() ? heads_.pairsOf(pos, i) : nullptr;
                for (size_t w = 0; w < words.size(); ++w) {
                    PiecePairs extra{nullptr, NoRecord, false};
                    if (paired_) {
                        const HeadWords::PlacedWord &placed = heads_.placedWord(pos, i, w);
                        extra = {pairs, placed.record, pos > 0 && (placed.signature & PairBlock::MostMask) != 0};
                    }
                    sorting.push_back({{words[w], static_cast<int>(i), true}, extra});
                }
                if (words.empty())
                    sorting.push_back({{digitPlaces(pos, i), static_cast<int>(i), false}, {nullptr, NoRecord, false}});
            }
            std::sort(sorting.begin(), sorting.end(), [](const auto &a, const auto &b) {
                constexpr uint64_t placesMask = RankedKeyspells::placesMask(Bits);
                return (a.first.places & placesMask) < (b.first.places & placesMask);
            });
            pieces_[pos].clear();
            piecePairs_[pos].clear();
            for (const auto &[piece, extra] : sorting) {
                pieces_[pos].push_back(piece);
                if (paired_)
                    piecePairs_[pos].push_back(extra);
            }
            followers_[pos].resize(paired_ ? sorting.size() : 0);
            plainPlaces_[pos].clear();
            if (paired_)
                for (const Piece &piece : pieces_[pos])
                    plainPlaces_[pos].push_back(piece.places);
        }
        if (paired_)
            for (size_t pos = 0; pos < length; ++pos)
                followPieces(pos);
    }

    // With pairs: the places of the pieces after each piece at `pos`, each
    // less what it scores less after that piece (afterPieces_), made before
    // the walk so that each step of it only reads them. A few thousand at
    // most for a number: each word ending where another piece starts, with
    // each piece there.
    void followPieces(size_t pos)
    {
        const std::vector<Piece> &pieces = pieces_[pos];
        afterPieces_[pos].assign(pieces.size(), nullptr);
        for (size_t index = 0; index < pieces.size(); ++index) {
            const size_t next = pos + static_cast<size_t>(pieces[index].length);
            if (next >= number_.size())
                continue;
            afterPieces_[pos][index] = plainPlaces_[next].data();
            if (!pieces[index].word)
                continue;
            const std::vector<PiecePairs> &after = piecePairs_[next];
            std::vector<uint64_t> &places = followers_[pos][index];
            places = plainPlaces_[next];
            bool any = false;
            for (size_t j = 0; j < after.size(); ++j) {
                if (!after[j].paired)
                    continue;
                const uint64_t bonus = RankedKeyspells::scoreField(
                    after[j].pairs->bonus(piecePairs_[pos][index].record, after[j].record), Bits);
                places[j] -= bonus;
                any = any || bonus != 0;
            }
            if (any)
                afterPieces_[pos][index] = places.data();
        }
    }

    // Every result made from the pieces so far, which hold `letters` letters,
    // the longest word `longest` of them, and the places and score `places`.
    // With pairs ranked (`Paired`), placesAt_[pos] holds the places of the
    // pieces here, each less what it scores less after the last of those
    // (afterPieces_). Without pairs the walk does nothing for them: it makes
    // every result of the number, and each step of it counts.
    template <bool Paired>
    void walk(size_t pos, bool afterWord, bool hasLong, int longest, int letters, uint64_t places)
    {
        const int n = static_cast<int>(number_.size() - pos);
        // Held in locals: the results' stores may alias any member, which
        // would then be read again for every piece.
        const Piece *const first = pieces_[pos].data(), *const end = first + pieces_[pos].size();
        const uint64_t *const placesHere = Paired ? placesAt_[pos] : nullptr;
        const uint64_t *const *const after = Paired ? afterPieces_[pos].data() : nullptr;
        for (const Piece *at = first; at != end; ++at) {
            const Piece &piece = *at;
            const size_t index = static_cast<size_t>(at - first);
            if (piece.word) {
                const int longer = std::max(longest, piece.length);
                const uint64_t withWord = places + (Paired ? placesHere[index] : piece.places);
                if (piece.length == n) {
                    out_.template keepKey<Bits>(out_.template keyOfPieces<Bits>(withWord, longer, letters + n));
                } else {
                    if (Paired)
                        placesAt_[pos + piece.length] = after[index];
                    walk<Paired>(pos + piece.length, true, hasLong || piece.length > threshold_, longer,
                                 letters + piece.length, withWord);
                }
            } else if (afterWord && (piece.length < n || hasLong)) {
                if (piece.length == n) {
                    out_.template keepKey<Bits>(
                        out_.template keyOfPieces<Bits>(places + piece.places, longest, letters));
                } else {
                    if (Paired)
                        placesAt_[pos + piece.length] = after[index];
                    walk<Paired>(pos + piece.length, false, hasLong, longest, letters, places + piece.places);
                }
            }
        }
    }

    // With a limit: `longest` and `letters` describe the pieces so far, for the ranking to
    // say whether anything made from them could be kept; `places` holds their
    // positions' fields of the key and, ranked by commonness, their score
    // (the fields never overlap, so pieces are added to it).
    // A piece is tried only when something made with it could be kept; the
    // words of a head come in ranked order, so the first that could not even
    // with the most a pair takes off the head's words ends them.
    // With pairs ranked (`Paired`), beforeAt_[pos] is the record of the last
    // of the pieces when it is a word, else NoRecord; without pairs the
    // search does nothing for them, as each step of it counts in a batch of
    // numbers.
    template <bool Paired>
    void step(size_t pos, bool afterWord, bool hasLong, int longest, int letters, uint64_t places)
    {
        const size_t n = number_.size() - pos;
        const uint32_t before = Paired ? beforeAt_[pos] : NoRecord;
        for (size_t i = n; i >= 1; --i) {
            const size_t next = pos + i;
            const std::vector<uint64_t> &words = heads_.places(pos, i);
            if (!words.empty()) {
                const int wordLength = static_cast<int>(i);
                const int longer = std::max(longest, wordLength);
                const int longestBound = std::max(longer, longestFrom_[next]);
                const int lettersBound = letters + wordLength + lettersFrom_[next];
                const uint64_t mostBonus = Paired && before != NoRecord ? mostBonusOf_[pos][i] : 0;
                const PairBlock *pairs = Paired && mostBonus != 0 ? heads_.pairsOf(pos, i) : nullptr;
                // Held in locals, as the results' stores may alias them.
                const uint64_t *const first = words.data(), *const end = first + words.size();
                for (const uint64_t *word = first; word != end; ++word) {
                    const size_t w = static_cast<size_t>(word - first);
                    const uint64_t best = places + *word + restScore_[next];
                    if (!out_.couldKeep(best - mostBonus, longestBound, lettersBound))
                        break;
                    uint32_t record = NoRecord;
                    uint64_t bonus = 0;
                    if constexpr (Paired) {
                        const HeadWords::PlacedWord &placed = heads_.placedWord(pos, i, w);
                        record = placed.record;
                        // Looked up only for a word that could be kept with
                        // the most it may get, and whose signature has the
                        // word before.
                        const uint64_t most = mostBonus == 0 ? 0
                                                             : RankedKeyspells::scoreField(
                                                                   placed.signature & PairBlock::MostMask, Bits);
                        if (most != mostBonus && !out_.couldKeep(best - most, longestBound, lettersBound))
                            continue;
                        if (most != 0 && PairBlock::mayFollow(placed.signature, before))
                            bonus = RankedKeyspells::scoreField(pairs->searchedBonus(before, record), Bits);
                        if (bonus != mostBonus && !out_.couldKeep(best - bonus, longestBound, lettersBound))
                            continue;
                    }
                    const uint64_t withWord = places + *word - bonus;
                    if (i == n)
                        out_.takeKey(out_.template keyOfPieces<Bits>(withWord, longer, letters + wordLength));
                    else {
                        if constexpr (Paired)
                            beforeAt_[next] = record;
                        step<Paired>(next, true, hasLong || wordLength > threshold_, longer, letters + wordLength,
                                     withWord);
                    }
                }
            } else if (afterWord && (i < n || hasLong)) {
                const uint64_t digits = places + digitPlaces(pos, i);
                if (!out_.couldKeep(digits + restScore_[next], std::max(longest, longestFrom_[next]),
                                    letters + lettersFrom_[next]))
                    continue;
                if (i == n)
                    out_.takeKey(out_.template keyOfPieces<Bits>(digits, longest, letters));
                else {
                    if constexpr (Paired)
                        beforeAt_[next] = NoRecord;
                    step<Paired>(next, false, hasLong, longest, letters, digits);
                }
            }
        }
    }

    // Ranked by commonness: the least score the digits from each position on
    // could add, as a score field, each (position, length) at its cheapest
    // word or left as digits. A partial result whose score so far and this
    // cannot beat the worst kept is dropped at once, long before its last
    // piece: a bound, never more than any way of finishing it costs. With
    // pairs, a word after the first costs at least its cost less the most a
    // pair takes off it.
    void boundScores()
    {
        const size_t length = number_.size();
        if (!scored_) {
            std::fill(std::begin(restScore_), std::end(restScore_), 0);
            return;
        }
        constexpr int ScoreShift = Bits * MaxDigits + 8;
        unsigned cheapest[MaxDigits + 1] = {};
        for (size_t pos = length; pos-- > 0;) {
            unsigned best = ~0u;
            for (size_t i = 1; pos + i <= length; ++i) {
                const std::vector<uint64_t> &words = heads_.places(pos, i);
                unsigned piece = common_score::digitsCost(static_cast<unsigned>(i));
                if (!words.empty()) // in ranked order: the first costs least
                    piece = std::min(piece, static_cast<unsigned>(words.front() >> ScoreShift));
                if (paired_) {
                    mostBonusOf_[pos][i] = 0;
                    if (!words.empty() && pos > 0) {
                        piece = std::min(piece, heads_.leastCostAfterAWord(pos, i));
                        mostBonusOf_[pos][i] = RankedKeyspells::scoreField(heads_.mostPairBonus(pos, i), Bits);
                    }
                }
                best = std::min(best, piece + cheapest[pos + i]);
            }
            cheapest[pos] = best;
        }
        for (size_t pos = 0; pos <= length; ++pos)
            restScore_[pos] = RankedKeyspells::scoreField(cheapest[pos], Bits);
    }

    uint64_t digitPlaces(size_t pos, size_t length) const
    {
        uint64_t places = scored_ ? RankedKeyspells::scoreField(common_score::digitsCost(static_cast<unsigned>(length)),
                                                                Bits)
                                  : 0;
        for (size_t j = 0; j < length; ++j)
            places |= RankedKeyspells::placeField(pos + j, j == 0, 0, Bits);
        return places;
    }

    const std::string &number_;
    HeadWords &heads_;
    RankedKeyspells &out_;
    int threshold_;
    bool scored_;
    bool paired_; // ranked by commonness with levels that hold pairs of words
    // With a limit: the longest word from each position on, and the most
    // letters words can make of the digits from there.
    int longestFrom_[MaxDigits + 1];
    int lettersFrom_[MaxDigits + 1];
    uint64_t restScore_[MaxDigits + 1]; // and ranked by commonness, the least score from there (boundScores)
    // and with pairs, the most a pair takes off a word of each head, as a score field
    uint64_t mostBonusOf_[MaxDigits][MaxDigits + 1];
    std::vector<Piece> pieces_[MaxDigits]; // without a limit: the pieces from each position, in order
    // and with pairs, the places of the pieces after each piece, less their bonuses after it (followPieces)
    std::vector<std::vector<uint64_t>> followers_[MaxDigits];
    std::vector<PiecePairs> piecePairs_[MaxDigits]; // beside pieces_, with pairs
    const uint64_t *placesAt_[MaxDigits] = {};      // the walk's, at each position of its result
    uint32_t beforeAt_[MaxDigits + 1] = {};         // the search's, at each position of its result
    // each piece's followers_, or plainPlaces_ of the next position
    std::vector<const uint64_t *> afterPieces_[MaxDigits];
    std::vector<uint64_t> plainPlaces_[MaxDigits]; // the places of the pieces at a position
    std::vector<std::pair<Piece, PiecePairs>> sortingPieces_;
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

void makeAllReal(Dictionary &dict, const std::string &number, HeadWords &heads, KeyspellSink &out,
                 const WordLevels *levels)
{
    if (!dict.isOpen() || !validLength(number))
        return;
    const bool byCommonness = levels != nullptr && !levels->empty();
    heads.reset(dict, number, levels);
    if (!byCommonness) {
        AllRealMaker(number, heads, out, nullptr).step(0, 0);
        return;
    }
    ScoredKeyspells scored;
    AllRealMaker(number, heads, out, &scored).step(0, 0);
    scored.handTo(out);
}

void makeSomeReal(Dictionary &dict, const std::string &number, size_t limit, HeadWords &heads, RankedKeyspells &out,
                  const WordLevels *levels)
{
    const bool byCommonness = levels != nullptr && !levels->empty();
    out.reset(number, limit, dict.keypad(), byCommonness);
    if (dict.isOpen() && validLength(number)) {
        heads.reset(dict, number, levels);
        if (out.placeBits() == 3)
            SomeRealMaker<3>(number, heads, out).run();
        else
            SomeRealMaker<4>(number, heads, out).run();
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
        makeAllReal(dict, number, heads_, first, levels_);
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
    makeSomeReal(dict, number, best_, heads_, ranked_, levels_);
    return ranked_;
}

} // namespace keyspell
