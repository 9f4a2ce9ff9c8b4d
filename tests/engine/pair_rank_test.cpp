// Pairs of words in the ranking by commonness: the pairs a count of word
// pairs gives a dictionary, the levels file that holds them, and the order
// both dictionary modes take with them, on a small fixture of counted words.

#include "common_score.h"
#include "generators.h"
#include "inout_error.h"
#include "keyspell_list.h"
#include "levelled_dictionary.h"
#include "word_counts.h"
#include "word_levels.h"
#include "word_pairs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace keyspell;

namespace {

// 102,720 words counted. CALL (100) is rarer than BALL (200), and HOT (100)
// than GOT (200), but NOW follows CALL 51 times and DOGS follows HOT 308
// times as often as they come at all: each takes off the most a pair takes,
// half a piece's cost. BALL follows NOW 2.6 times as often: 4 off. JUNK
// follows GOT half as often as by chance: nothing off.
const std::vector<std::string> Counts = {"100000 the", "1000 now", "200 ball",  "100 call", "200 got",
                                         "100 hot",    "100 dogs", "1000 junk", "20 gov"};
const std::vector<std::string> Pairs = {"50 call now", "30 hot dogs", "1 got junk", "5 now ball"};

std::vector<WordPair> pairsOf(const std::vector<unsigned char> &image)
{
    std::vector<std::string> lines = Counts;
    lines.insert(lines.end(), Pairs.begin(), Pairs.end());
    return WordPairs::fromLines(lines).ofRecords(image);
}

class CountedDictionary : public LevelledDictionary {
public:
    explicit CountedDictionary(bool withPairs = true)
        : LevelledDictionary({"THE", "NOW", "BALL", "CALL", "GOT", "HOT", "DOGS", "JUNK", "GOV"},
                             [withPairs](const std::vector<unsigned char> &image, const std::string &) {
                                 return buildLevelsImage(image, costsOfRecords(image, WordCounts::fromLines(Counts)), 0,
                                                         LevelsKind::Costs,
                                                         withPairs ? pairsOf(image) : std::vector<WordPair>{});
                             })
    {
    }
    size_t records() const { return levels().size(); }
};

StringList make(CountedDictionary &words, MakeMode mode, const std::string &number, size_t best = 0)
{
    return rankedKeyspells(words.dict(), &words.levels(), mode, number, best);
}

} // namespace

TEST(PairRank, AWordCostsLessAfterTheWordItFollows)
{
    CountedDictionary alone(false), paired;
    struct Case {
        const char *number, *alone, *paired;
    };
    const Case cases[] = {
        {"2255669", "BALL NOW", "CALL NOW"},
        {"4683647", "GOT DOGS", "HOT DOGS"},
        // Only in the pair's order: NOW BALL is counted, NOW CALL not.
        {"6692255", "NOW BALL", "NOW BALL"},
        // Only word after word: a digit between them parts them.
        {"22551669", "BALL 1 NOW", "BALL 1 NOW"},
        // A pair no more often together than by chance takes nothing off.
        {"4685865", "GOT JUNK", "GOT JUNK"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        for (const MakeMode mode : {MakeMode::SomeReal, MakeMode::AllReal}) {
            const StringList before = make(alone, mode, c.number), after = make(paired, mode, c.number);
            ASSERT_FALSE(after.empty());
            EXPECT_EQ(before.front(), c.alone);
            EXPECT_EQ(after.front(), c.paired);
            StringList sortedBefore = before, sortedAfter = after;
            std::sort(sortedBefore.begin(), sortedBefore.end());
            std::sort(sortedAfter.begin(), sortedAfter.end());
            EXPECT_EQ(sortedBefore, sortedAfter) << "the same results, in another order";
        }
    }
}

// The best few are found without making the rest: the bounds that drop a
// result early must allow for what a pair may still take off.
TEST(PairRank, TheBestFewAreTheFirstOfTheWholeOrder)
{
    CountedDictionary words;
    for (const char *number : {"2255669", "4683647", "4683647669", "2255669468", "6692255669"}) {
        SCOPED_TRACE(number);
        for (const MakeMode mode : {MakeMode::SomeReal, MakeMode::AllReal}) {
            const StringList all = make(words, mode, number);
            for (const size_t best : {1, 2, 5}) {
                const StringList first = make(words, mode, number, best);
                EXPECT_EQ(first, StringList(all.begin(), all.begin() + std::min(best, all.size()))) << "best " << best;
            }
        }
    }
}

// A long run reads all the pairs once its 64th number comes, and bounds its
// search by what each word before takes off any word after it: its results
// are a single number's, read head by head.
TEST(PairRank, ALongRunRanksAsASingleNumberDoes)
{
    CountedDictionary words;
    const std::vector<std::string> numbers = {"2255669",    "4683647",    "6692255",  "4683647669",
                                              "2255669468", "6692255669", "22551669", "4685865"};
    for (const MakeMode mode : {MakeMode::SomeReal, MakeMode::AllReal}) {
        WordLevels levels; // of its own, to read all pairs while the single numbers read them by head
        ASSERT_TRUE(levels.load(words.path()));
        KeyspellMaker longRun(2);
        longRun.rankByCommonness(&levels);
        for (int run = 0; run < 100; ++run) {
            const std::string &number = numbers[static_cast<size_t>(run) % numbers.size()];
            KeyspellList list;
            longRun.make(mode, words.dict(), number, list);
            ASSERT_EQ(listOf(list), make(words, mode, number, 2)) << number << " in run " << run;
        }
        EXPECT_TRUE(levels.allPairsRead());
    }
    EXPECT_FALSE(words.levels().allPairsRead());
}

TEST(PairsFile, HoldsWhatEachPairTakesOffItsSecondWord)
{
    CountedDictionary words;
    const uint32_t call = words.recordOf("CALL"), now = words.recordOf("NOW"), hot = words.recordOf("HOT"),
                   dogs = words.recordOf("DOGS"), ball = words.recordOf("BALL"), got = words.recordOf("GOT"),
                   junk = words.recordOf("JUNK");
    const auto records = static_cast<uint32_t>(words.records());
    WordLevels fromImage;
    fromImage.setImage(words.levelsImage(), words.image());
    for (const WordLevels *levels : {&words.levels(), const_cast<const WordLevels *>(&fromImage)}) {
        ASSERT_TRUE(levels->hasPairs());
        // Read by runs of records, as a head's are, then all at once.
        PairBlock all, nowOnly;
        levels->readPairs(0, records, all);
        levels->readPairs(now, now + 1, nowOnly);
        EXPECT_FALSE(levels->allPairsRead());
        ASSERT_TRUE(levels->readAllPairs());
        for (const auto &most : {std::function<unsigned(uint32_t)>([&all](uint32_t r) { return all.mostBonusInto(r); }),
                                 {[levels](uint32_t r) { return levels->allPairs().mostBonusInto(r); }}}) {
            EXPECT_EQ(most(now), common_score::MostPairBonus);
            EXPECT_EQ(most(ball), 4u);
            EXPECT_EQ(most(call), 0u);
        }
        const auto inBlock = [&all](uint32_t first, uint32_t second) { return all.bonus(first, second); };
        const auto inMemory = [levels](uint32_t first, uint32_t second) {
            return levels->allPairs().bonus(first, second);
        };
        for (const auto &bonus : {std::function<unsigned(uint32_t, uint32_t)>(inBlock), {inMemory}}) {
            // Ten times log10 of 50 * 102,720 / (100 * 1000), of 30 * 102,720 /
            // (100 * 100), both at most half a piece's cost, and of 5 * 102,720 / (1000 * 200).
            EXPECT_EQ(bonus(call, now), common_score::MostPairBonus);
            EXPECT_EQ(bonus(hot, dogs), common_score::MostPairBonus);
            EXPECT_EQ(bonus(now, ball), 4u);
            EXPECT_EQ(bonus(got, junk), 0u) << "less often together than by chance";
            EXPECT_EQ(bonus(now, call), 0u);
            EXPECT_EQ(bonus(ball, now), 0u);
            EXPECT_EQ(bonus(call, 1000), 0u) << "past the records";
        }
        EXPECT_EQ(nowOnly.bonus(call, now), common_score::MostPairBonus);
        EXPECT_EQ(nowOnly.bonus(hot, dogs), 0u) << "not of the block's records";
    }
    CountedDictionary alone(false);
    EXPECT_FALSE(alone.levels().hasPairs());
    EXPECT_EQ(alone.levelsImage()[16], 3) << "no pairs: the costs' own version";
}

// A levels file cut short is refused. Damaged pairs, read only as they are
// needed, are left out for the run of records they are read with, whose
// words then rank as without them; a bonus above the most a pair may take is
// taken as that most. A check (readAllPairs) reads them all and refuses them.
TEST(PairsFile, DamagedPairsAreLeftOutAndACheckRefusesThem)
{
    CountedDictionary words;
    const std::vector<unsigned char> &sound = words.levelsImage();
    const size_t records = words.records();
    const size_t index = LevelsHeaderBytes + records + 4;
    const uint32_t now = words.recordOf("NOW");
    struct Case {
        const char *what;
        size_t at;
        int change;        // added to the byte at `at`; 0: one byte cut off the end
        const char *first; // the first result of 2255669; null: the file is refused
    };
    const Case cases[] = {
        {"cut short", 0, 0, nullptr},
        {"NOW's pairs start after the next record's", index + 4 * size_t{now}, 9, "BALL NOW"},
        {"the last start past the pairs: not NOW's", index + 4 * records, 1, "CALL NOW"},
        {"more off NOW than half a piece's cost", index + 4 * size_t{now} + 3, 0x10, "CALL NOW"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> damaged = sound;
        if (c.change == 0)
            damaged.pop_back();
        else
            damaged[c.at] = static_cast<unsigned char>(damaged[c.at] + c.change);
        writeBytes(levelsPathOf(words.path()), damaged);
        for (const bool fromFile : {true, false}) {
            WordLevels levels;
            try {
                if (fromFile)
                    levels.load(words.path());
                else
                    levels.setImage(damaged, words.image());
                EXPECT_TRUE(c.first) << "accepted";
            } catch (const InOutError &e) {
                EXPECT_FALSE(c.first) << e.what();
                EXPECT_EQ(e.error().code, ErrorCode::NotALevelsFile);
                EXPECT_TRUE(levels.empty());
                EXPECT_FALSE(levels.hasPairs());
                continue;
            }
            KeyspellMaker maker(1);
            maker.rankByCommonness(&levels);
            KeyspellList list;
            maker.make(MakeMode::SomeReal, words.dict(), "2255669", list);
            ASSERT_EQ(list.size(), 1u);
            EXPECT_EQ(list.at(0), c.first);
            PairBlock block;
            levels.readPairs(now, now + 1, block);
            EXPECT_LE(block.bonus(words.recordOf("CALL"), now), common_score::MostPairBonus);
            EXPECT_FALSE(levels.readAllPairs());
            EXPECT_FALSE(levels.allPairsRead());
        }
    }
}
