// The three generators and the ranking, over the 64-word fixture dictionary.

#include "dict_writer.h"
#include "generators.h"
#include "keyspell_list.h"
#include "levelled_dictionary.h"
#include "temp_file.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sstream>
#include <tuple>

using namespace keyspell;

namespace {

// The order of Some real words written out plainly: the longest single word
// first, then the most letters, then the text (a space before the digits,
// the digits before the letters, a string before any longer one it begins).
bool rankedBefore(const std::string &a, const std::string &b, int length)
{
    const auto counts = [length](const std::string &s) {
        int letters = 0, longest = 0, run = 0;
        for (const char ch : s) {
            run = ch >= 'A' && ch <= 'Z' ? run + 1 : 0;
            letters += run > 0;
            longest = std::max(longest, run);
        }
        return std::make_tuple(length - longest, length - letters, s);
    };
    return counts(a) < counts(b);
}

StringList rankPlainly(StringList results, const std::string &number)
{
    const int length = static_cast<int>(number.size());
    std::stable_sort(results.begin(), results.end(),
                     [length](const std::string &a, const std::string &b) { return rankedBefore(a, b, length); });
    return results;
}

// The order the ranking of the generators gives texts handed to it.
StringList rankByKeys(const StringList &results, const std::string &number, KeypadKind keypad = KeypadKind::Classic)
{
    RankedKeyspells ranked;
    ranked.reset(number, 0, keypad);
    for (const std::string &result : results)
        ranked.take(result);
    ranked.finish();
    KeyspellList out;
    ranked.forEach([&out](std::string_view keyspell) { return out.take(keyspell); });
    return listOf(out);
}

class Generators : public ::testing::Test {
protected:
    void SetUp() override
    {
        dict.setPath(KEYSPELL_FIXTURE_DICT);
        dict.open();
    }

    StringList make(MakeMode mode, const std::string &number)
    {
        KeyspellList out;
        KeyspellMaker().make(mode, dict, number, out);
        return listOf(out);
    }

    Dictionary dict;
};

StringList split(const std::string &commaList)
{
    StringList items;
    std::stringstream in(commaList);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty())
            items.push_back(item.substr(item.find_first_not_of(' ')));
    return items;
}

// Pieces read without spaces give back the number's digits or their letters.
bool spellsNumber(const std::string &result, const std::string &number)
{
    std::string compact;
    for (char ch : result)
        if (ch != ' ')
            compact += ch;
    if (compact.size() != number.size())
        return false;
    for (size_t i = 0; i < compact.size(); ++i) {
        const std::string digit = numberOfWord(std::string(1, compact[i]));
        if (compact[i] != number[i] && digit != std::string(1, number[i]))
            return false;
    }
    return true;
}

} // namespace

TEST_F(Generators, WorkedExamples)
{
    struct Row {
        const char *number, *allReal, *someReal;
    };
    const Row rows[] = {
        {"2255", "BALL, CALL, A ALL", "BALL, CALL, A ALL"},
        {"4663", "GONE, GOOD, HOME, HOOD, GO ME, GO OF, IN ME, IN OF, I ONE",
         "GONE, GOOD, HOME, HOOD, I ONE, GO ME, GO OF, IN ME, IN OF, I 6 ME, I 6 OF, I NO 3, I ON 3"},
        {"9675", "WORK", "WORK, 9 OR 5"},
        {"1022", "1 0 A A", "10 A A, 102 A"},
        {"2021", "A 0 A 1", ""},
        {"5959", "", ""},
        {"4355696753", "HELLO WORLD",
         "HELLO WORLD, HELLO WORK 3, HE 556 WORLD, HELLO 9 OR 53, I 3556 WORLD, HE 556 WORK 3, I 3556 WORK 3"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(make(MakeMode::AllReal, row.number), split(row.allReal)) << row.number;
        EXPECT_EQ(make(MakeMode::SomeReal, row.number), split(row.someReal)) << row.number;
    }
    const StringList letters = make(MakeMode::JustLetters, "2255");
    ASSERT_EQ(letters.size(), 81u);
    EXPECT_EQ(letters.front(), "AAJJ");
    EXPECT_EQ(letters.back(), "CCLL");
    EXPECT_EQ(make(MakeMode::JustLetters, "4355696753").size(), 59049u);
}

TEST_F(Generators, ZerosAndOnesInAllRealWords)
{
    EXPECT_EQ(make(MakeMode::AllReal, "0"), StringList{"0"});
    EXPECT_EQ(make(MakeMode::AllReal, "1010"), StringList{"1 0 1 0"});
    EXPECT_TRUE(make(MakeMode::AllReal, "5951595").empty());
    // The whole number as a word comes first, then every other cutting.
    const StringList home = make(MakeMode::AllReal, "4663");
    EXPECT_EQ(home.front(), "GONE");
}

TEST_F(Generators, SomeRealWordsThresholdForTrailingDigits)
{
    // Eight digits: a two-letter word is not long enough to carry trailing digits.
    EXPECT_TRUE(make(MakeMode::SomeReal, "55556655").empty());
    EXPECT_EQ(make(MakeMode::SomeReal, "55555566"), (StringList{"555555 NO", "555555 ON"}));
}

TEST_F(Generators, SomeRealWordsRulesHoldForManyNumbers)
{
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> digit(0, 9), length(1, 10);
    for (int n = 0; n < 300; ++n) {
        std::string number;
        for (int i = length(random); i > 0; --i)
            number += static_cast<char>('0' + (digit(random) < 2 ? 2 + digit(random) % 8 : digit(random)));
        for (const std::string &result : make(MakeMode::SomeReal, number)) {
            EXPECT_NE(result, number);
            EXPECT_TRUE(spellsNumber(result, number)) << number << " -> " << result;
            std::istringstream pieces(result);
            std::string piece;
            bool previousDigits = false, hasWord = false;
            while (pieces >> piece) {
                const bool digits = piece[0] >= '0' && piece[0] <= '9';
                EXPECT_FALSE(digits && previousDigits) << number << " -> " << result;
                previousDigits = digits;
                hasWord = hasWord || !digits;
            }
            EXPECT_TRUE(hasWord) << number << " -> " << result;
        }
        for (const std::string &result : make(MakeMode::AllReal, number))
            EXPECT_TRUE(spellsNumber(result, number)) << number << " -> " << result;
    }
}

TEST(Ranking, LongestWordBeatsMostLetters)
{
    const StringList results = {"A ALL 228", "CAL 5 ACT", "BALL 228", "BALL 2 AT"};
    const StringList expected = {"BALL 2 AT", "BALL 228", "CAL 5 ACT", "A ALL 228"};
    EXPECT_EQ(rankByKeys(results, "2255228"), expected);
    EXPECT_EQ(rankPlainly(results, "2255228"), expected);
}

TEST(Ranking, SpaceSortsBeforeDigitsAndDigitsBeforeLetters)
{
    const StringList results = {"HELLO WORL3", "HELLO WORLE",   "HELLO 9ORLD",
                                "HELLO WORLD", "HELLO 9 OR 53", "HE 556 WORLD"};
    const StringList expected = {"HELLO WORLD", "HELLO WORLE",  "HELLO 9ORLD",
                                 "HELLO WORL3", "HE 556 WORLD", "HELLO 9 OR 53"};
    EXPECT_EQ(rankByKeys(results, "4355696753"), expected);
    EXPECT_EQ(rankPlainly(results, "4355696753"), expected);
}

TEST(Ranking, ResultsOfTenPiecesCompareToTheirLastCharacter)
{
    const StringList results = {"A A A A A A A A 22", "A A A A A A A A A B", "A A A A A A A A A 2",
                                "A A A A A A A A A A"};
    const StringList expected = {"A A A A A A A A A A", "A A A A A A A A A B", "A A A A A A A A A 2",
                                 "A A A A A A A A 22"};
    EXPECT_EQ(rankByKeys(results, "2222222222"), expected);
    EXPECT_EQ(rankPlainly(results, "2222222222"), expected);
}

TEST(Ranking, TheModernKeypadsFourthLettersRankLast)
{
    // Alphabetical order is keypad order on the modern keypad too, so the
    // plain ranking holds; S and Z, the fourth letters of 7 and 9, fill every
    // place of the widest keys.
    const StringList results = {"SZSZSZSZSZ",  "SZSZSZSZSY",  "SZSZSZSZS9", "QZSZSZSZSZ", "SZ SZSZSZSZ",
                                "SZSZSZSZ 79", "SZSZSZSZ 7Z", "7ZSZSZSZSZ", "PWSZSZSZSZ", "SZSZ 7 9 7 9 SZ"};
    const StringList expected = rankPlainly(results, "7979797979");
    EXPECT_EQ(expected.front(), "PWSZSZSZSZ");
    EXPECT_EQ(expected[3], "SZSZSZSZSZ");
    EXPECT_EQ(expected.back(), "SZSZ 7 9 7 9 SZ");
    EXPECT_EQ(rankByKeys(results, "7979797979", KeypadKind::Modern), expected);

    // Enough results for the radix sort, with every field of the key in use:
    // random spellings of the number, digits and spaces among the letters; of
    // an even and an odd length, which leaves a position before the texts'
    // groups of two.
    for (const std::string number : {"7979797979", "797979797"}) {
        SCOPED_TRACE(number);
        std::mt19937 random(3);
        std::uniform_int_distribution<int> choice(0, 4), space(0, 3);
        StringList many;
        for (int n = 0; n < 6000; ++n) {
            std::string result;
            for (size_t p = 0; p < number.size(); ++p) {
                if (p > 0 && space(random) == 0)
                    result += ' ';
                const int c = choice(random);
                result += c == 0 ? "79"[p % 2] : keyLetter(p % 2 ? 9 : 7, c - 1, KeypadKind::Modern);
            }
            many.push_back(result);
        }
        EXPECT_EQ(rankByKeys(many, number, KeypadKind::Modern), rankPlainly(many, number));
    }
}

// Results taken in no particular order are kept by class and sorted where a
// class came out of order: the order, read back through both forEach and at,
// must be the plain ranking's, for classes of a few results and of thousands,
// which span chunks of every size, and for numbers of every length the texts'
// groups of three positions leave one, two or no positions before them.
TEST(RankedKeyspells, ResultsTakenInAnyOrderRankAsPlainly)
{
    // The shorter numbers need only enough results for the groups' texts.
    const std::pair<std::string, int> cases[] = {
        {"2797202797", 20000}, {"279720279", 2000}, {"27972027", 2000}, {"2797202", 2000}};
    for (const auto &[number, count] : cases)
        for (const int spaceOdds : {1, 30}) {
            SCOPED_TRACE(number + " " + std::to_string(spaceOdds));
            std::mt19937 random(7);
            std::uniform_int_distribution<int> choice(0, 3), space(0, spaceOdds);
            StringList many;
            for (int n = 0; n < count; ++n) {
                std::string result;
                for (size_t p = 0; p < number.size(); ++p) {
                    if (p > 0 && space(random) == 0)
                        result += ' ';
                    const int digit = number[p] - '0';
                    const int c = digit < 2 ? 0 : choice(random);
                    result += c == 0 ? number[p] : keyLetter(digit, c - 1, KeypadKind::Classic);
                }
                many.push_back(result);
            }
            const StringList expected = rankPlainly(many, number);
            EXPECT_EQ(rankByKeys(many, number), expected);
            RankedKeyspells ranked;
            ranked.reset(number, 0);
            for (const std::string &result : many)
                ranked.take(result);
            ranked.finish();
            for (const size_t i : {size_t{0}, size_t{1}, many.size() / 2, many.size() - 1})
                EXPECT_EQ(ranked.at(i), expected[i]) << i;
        }
}

TEST(JustLetters, OrderAndCounts)
{
    const auto letters = [](const std::string &number) {
        KeyspellList out;
        makeJustLetters(number, out);
        return listOf(out);
    };
    EXPECT_EQ(letters("1"), StringList{"1"});
    EXPECT_EQ(letters("22"), split("AA,AB,AC,BA,BB,BC,CA,CB,CC"));
    EXPECT_EQ(letters("23"), split("AD,AE,AF,BD,BE,BF,CD,CE,CF"));
    EXPECT_EQ(letters("79"), split("PW,PX,PY,RW,RX,RY,SW,SX,SY"));
    EXPECT_TRUE(letters("").empty());
    EXPECT_TRUE(letters("22222222222").empty());
}

TEST(JustLetters, TheModernKeypadHasFourLettersOnSevenAndNine)
{
    Dictionary none; // Just letters reads no dictionary
    const auto letters = [&none](const std::string &number) {
        KeyspellList out;
        KeyspellMaker(0, KeypadKind::Modern).make(MakeMode::JustLetters, none, number, out);
        return listOf(out);
    };
    EXPECT_EQ(letters("7"), split("P,Q,R,S"));
    EXPECT_EQ(letters("9"), split("W,X,Y,Z"));
    EXPECT_EQ(letters("8"), split("T,U,V"));
    EXPECT_EQ(letters("170"), split("1P0,1Q0,1R0,1S0"));
    EXPECT_EQ(letters("79").size(), 16u);
    EXPECT_EQ(letters("79").back(), "SZ");
    EXPECT_EQ(letters("2799999999").size(), 3u * 4 * 4 * 4 * 4 * 4 * 4 * 4 * 4 * 4);
}

TEST(ModernGenerators, WordsWithQAndZ)
{
    TempFile file(buildDictionaryImage({"QUIZ", "ZOO", "PIZZA", "A", "I", "ZAP", "SPA", "ZAPS"}, KeypadKind::Modern));
    Dictionary dict;
    dict.setPath(file.path());
    dict.open();
    const auto make = [&dict](MakeMode mode, const std::string &number) {
        KeyspellList out;
        KeyspellMaker().make(mode, dict, number, out);
        return listOf(out);
    };
    EXPECT_EQ(make(MakeMode::AllReal, "7849"), StringList{"QUIZ"});
    EXPECT_EQ(make(MakeMode::AllReal, "966"), StringList{"ZOO"});
    EXPECT_EQ(make(MakeMode::AllReal, "9277"), StringList{"ZAPS"});
    EXPECT_EQ(make(MakeMode::SomeReal, "749920"), StringList{"PIZZA 0"});
    EXPECT_EQ(make(MakeMode::SomeReal, "9277"), split("ZAPS, ZAP 7"));
    EXPECT_EQ(make(MakeMode::SomeReal, "77729277"),
              split("7 SPA ZAPS, 777 A ZAPS, 7772 ZAPS, 7 SPA ZAP 7, 7 SPA 9 A 77, 777 A ZAP 7, 7772 ZAP 7"));
}

TEST_F(Generators, AppendWithoutEmptyingAndGuardClosedDictionary)
{
    KeyspellList out;
    KeyspellMaker maker;
    maker.make(MakeMode::AllReal, dict, "2255", out);
    maker.make(MakeMode::AllReal, dict, "9675", out);
    EXPECT_EQ(listOf(out), (StringList{"BALL", "CALL", "A ALL", "WORK"}));
    dict.close();
    maker.make(MakeMode::AllReal, dict, "2255", out);
    maker.make(MakeMode::SomeReal, dict, "2255", out);
    EXPECT_EQ(out.size(), 4u);
}

TEST_F(Generators, EachDistinctHeadIsLookedUpOnce)
{
    make(MakeMode::SomeReal, "2222222222");
    EXPECT_EQ(dict.fileLookups(), 10u); // "2" ... "2222222222"
    const uint64_t before = dict.fileLookups();
    make(MakeMode::AllReal, "4355696753");
    std::set<std::string> heads;
    const std::string number = "4355696753";
    for (size_t pos = 0; pos < number.size(); ++pos)
        for (size_t length = 1; pos + length <= number.size(); ++length)
            heads.insert(number.substr(pos, length));
    EXPECT_LE(dict.fileLookups() - before, heads.size());
}

namespace {

// Keeps the first `wanted` results and then asks for no more.
class FirstResults : public KeyspellSink {
public:
    explicit FirstResults(size_t wanted) : wanted_(wanted) {}
    bool take(std::string_view keyspell) override
    {
        EXPECT_LT(results.size(), wanted_) << "a result after the sink asked for no more";
        results.emplace_back(keyspell);
        return results.size() < wanted_;
    }
    StringList results;

private:
    size_t wanted_;
};

StringList ranked(Dictionary &dict, const std::string &number, size_t limit)
{
    RankedKeyspells ranked;
    HeadWords heads;
    makeSomeReal(dict, number, limit, heads, ranked);
    KeyspellList out;
    ranked.forEach([&out](std::string_view keyspell) { return out.take(keyspell); });
    EXPECT_EQ(ranked.size(), out.size());
    return listOf(out);
}

StringList firstOf(const StringList &all, size_t count)
{
    return StringList(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())));
}

// Numbers of 1 to 10 digits, mostly 2 to 9, some with 0 and 1.
std::vector<std::string> randomNumbers(std::mt19937 &random, int count)
{
    std::uniform_int_distribution<int> digit(0, 9), length(1, 10);
    std::vector<std::string> numbers;
    for (int n = 0; n < count; ++n) {
        std::string number;
        for (int i = length(random); i > 0; --i)
            number += static_cast<char>('0' + (digit(random) < 8 ? 2 + digit(random) % 8 : digit(random)));
        numbers.push_back(number);
    }
    return numbers;
}

} // namespace

TEST_F(Generators, ASinkThatWantsNoMoreEndsTheRun)
{
    const struct {
        MakeMode mode;
        const char *number;
    } runs[] = {{MakeMode::AllReal, "4663"},
                {MakeMode::AllReal, "4355696753"},
                {MakeMode::JustLetters, "2255"},
                {MakeMode::JustLetters, "1010"}};
    for (const auto &run : runs) {
        const StringList all = make(run.mode, run.number);
        for (size_t wanted : {size_t{1}, size_t{2}, size_t{5}, all.size(), all.size() + 1}) {
            FirstResults first(wanted);
            HeadWords heads;
            if (run.mode == MakeMode::AllReal)
                makeAllReal(dict, run.number, heads, first);
            else
                makeJustLetters(run.number, first);
            EXPECT_EQ(first.results, firstOf(all, wanted)) << run.number << " first " << wanted;
        }
    }
}

TEST_F(Generators, TheBestFewAreTheFirstOfTheFullRanking)
{
    std::mt19937 random(99);
    for (const std::string &number : randomNumbers(random, 300)) {
        const StringList all = make(MakeMode::SomeReal, number);
        EXPECT_EQ(ranked(dict, number, 0), all) << number;
        for (size_t limit : {1, 2, 3, 10})
            EXPECT_EQ(ranked(dict, number, limit), firstOf(all, limit)) << number << " best " << limit;
    }
    dict.close();
    EXPECT_TRUE(ranked(dict, "4355696753", 1).empty());
}

class BestSomeReal : public ::testing::TestWithParam<KeypadKind> {};

INSTANTIATE_TEST_SUITE_P(Keypads, BestSomeReal, ::testing::Values(KeypadKind::Classic, KeypadKind::Modern),
                         [](const auto &keypad) { return keypad.param == KeypadKind::Modern ? "Modern" : "Classic"; });

TEST_P(BestSomeReal, TheBestFewAreTheFirstOfTheFullRankingInALargerDictionary)
{
    // Many words share a number here, so results tie on their counts often.
    std::mt19937 random(5);
    const std::vector<std::string> words = randomWords(random, 1500, 2, 7, GetParam());
    TempFile file(buildDictionaryImage(words, GetParam()));
    Dictionary dict;
    dict.setPath(file.path());
    dict.openInMemory();
    size_t compared = 0;
    for (const std::string &number : randomNumbers(random, 400)) {
        const StringList all = ranked(dict, number, 0);
        EXPECT_EQ(all, rankPlainly(all, number)) << number; // the keys rank as the order is written
        compared += all.size();
        for (size_t limit : {1, 4, 25})
            EXPECT_EQ(ranked(dict, number, limit), firstOf(all, limit)) << number << " best " << limit;
    }
    EXPECT_GT(compared, 10000u);
}

// The sanitizers make each number many times slower: under them the same code
// is checked over fewer numbers (the build without them runs them all).
#ifdef __SANITIZE_ADDRESS__
constexpr int BatchNumbers = 1500;
#else
constexpr int BatchNumbers = 5000;
#endif

TEST_P(BestSomeReal, OneMakerOverManyNumbersAnswersAsAFreshOneForEach)
{
    // A batch's way: one maker, a dictionary in memory, thousands of numbers,
    // enough for the lookups to learn the words' first digits. Each number's
    // best must be what a new maker on a dictionary read from the file makes.
    const KeypadKind keypad = GetParam();
    std::mt19937 random(23);
    TempFile file(buildDictionaryImage(randomWords(random, 4000, 1, 10, keypad), keypad));
    Dictionary inMemory, onDisk;
    inMemory.setPath(file.path());
    inMemory.openInMemory();
    onDisk.setPath(file.path());
    onDisk.open();
    for (const size_t best : {size_t{1}, size_t{3}}) {
        KeyspellMaker batch(best, keypad);
        size_t found = 0;
        for (const std::string &number : randomNumbers(random, BatchNumbers)) {
            KeyspellList shared, fresh;
            batch.make(MakeMode::SomeReal, inMemory, number, shared);
            KeyspellMaker(best, keypad).make(MakeMode::SomeReal, onDisk, number, fresh);
            ASSERT_EQ(listOf(shared), listOf(fresh)) << number << " best " << best;
            found += shared.size();
        }
        EXPECT_GT(found, size_t{BatchNumbers} * 4 / 5);
    }
}

TEST_F(Generators, AMakerFollowsItsDictionaryToOtherWords)
{
    // The same maker and the same dictionary object, reopened on other words.
    std::mt19937 random(8);
    TempFile first(buildDictionaryImage(randomWords(random, 800, 1, 6)));
    TempFile second(buildDictionaryImage(randomWords(random, 800, 1, 6)));
    Dictionary words, reference;
    KeyspellMaker maker(2);
    const std::vector<std::string> numbers = randomNumbers(random, 300);
    for (const TempFile *file : {&first, &second, &first}) {
        words.setPath(file->path());
        words.openInMemory();
        reference.setPath(file->path());
        reference.open();
        for (const std::string &number : numbers) {
            KeyspellList shared, fresh;
            maker.make(MakeMode::SomeReal, words, number, shared);
            KeyspellMaker(2).make(MakeMode::SomeReal, reference, number, fresh);
            ASSERT_EQ(listOf(shared), listOf(fresh)) << number;
        }
    }
}
