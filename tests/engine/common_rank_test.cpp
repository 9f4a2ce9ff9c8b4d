// The ranking by commonness: the levels file beside a dictionary, and the order
// both dictionary modes take with it, on a small fixture of graded words.

#include "common_score.h"
#include "dict_writer.h"
#include "generators.h"
#include "inout_error.h"
#include "keyspell_list.h"
#include "level_lists.h"
#include "levelled_dictionary.h"
#include "temp_file.h"
#include "word_levels.h"

#include <algorithm>
#include <fstream>
#include "error_description.h"

#include <gtest/gtest.h>
#include <set>
#include <fcntl.h>
#include <sys/stat.h>

using namespace keyspell;

namespace {

// Everyday words, rarer ones, and words no graded list holds.
const std::vector<std::string> Common = {"GOT",    "JUNK", "CALL", "NOW", "MY",  "APPLE", "GOD",
                                         "INDEED", "A",    "I",    "CAR", "PET", "GO"};
const std::vector<std::string> Fairly = {"DEFY", "CARPET"};
const std::vector<std::string> Rare = {"GNU", "BALK", "MOW", "OW", "HOT"};
const std::vector<std::string> Ungraded = {"CALLNOW", "GOV", "BALL", "OX", "EDDY"};

void writeLines(const std::string &path, const std::vector<std::string> &words)
{
    std::ofstream file(path);
    for (const std::string &word : words) {
        std::string lower = word;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char ch) { return ch - 'A' + 'a'; });
        file << lower << '\n';
    }
}

std::vector<std::string> allWords()
{
    std::vector<std::string> words = Common;
    words.insert(words.end(), Fairly.begin(), Fairly.end());
    words.insert(words.end(), Rare.begin(), Rare.end());
    words.insert(words.end(), Ungraded.begin(), Ungraded.end());
    return words;
}

// A dictionary of all the words in a folder, with its levels file made from
// graded lists of the common words (10), fairly common ones (35) and rare ones (70).
class GradedDictionary : public LevelledDictionary {
public:
    GradedDictionary()
        : LevelledDictionary(allWords(), [](const std::vector<unsigned char> &image, const std::string &folder) {
              writeLines(folder + "/english-words.10", Common);
              writeLines(folder + "/english-upper.35", Fairly);
              writeLines(folder + "/american-words.70", Rare);
              writeLines(folder + "/british-words.10", Ungraded); // not a list the levels come from
              return buildLevelsImage(image, levelsOfRecords(image, levelListsIn(folder)));
          })
    {
    }
};

StringList make(GradedDictionary &words, MakeMode mode, const std::string &number, const WordLevels *levels,
                size_t best = 0)
{
    return rankedKeyspells(words.dict(), levels, mode, number, best);
}

} // namespace

TEST(CommonRank, BestKnownWordsComeFirst)
{
    GradedDictionary words;
    struct Case {
        MakeMode mode;
        const char *number, *byLength, *byCommonness;
    };
    const Case cases[] = {
        // everyday words before rare ones
        {MakeMode::SomeReal, "4685865", "GNU JUNK", "GOT JUNK"},
        {MakeMode::AllReal, "4685865", "GNU JUNK", "GOT JUNK"},
        {MakeMode::SomeReal, "6927753", "MY APPLE", "MY APPLE"},
        // two everyday words before one word no list holds
        {MakeMode::SomeReal, "2255669", "CALLNOW", "CALL NOW"},
        {MakeMode::AllReal, "2255669", "CALLNOW", "CALL NOW"},
        // words before digits
        {MakeMode::SomeReal, "4633339", "INDEED 9", "GOD DEFY"},
        // one fairly common word before two everyday ones of its letters
        {MakeMode::SomeReal, "227738", "CARPET", "CARPET"},
        {MakeMode::AllReal, "227738", "CARPET", "CARPET"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        const StringList length = make(words, c.mode, c.number, nullptr);
        const StringList common = make(words, c.mode, c.number, &words.levels());
        ASSERT_FALSE(common.empty());
        EXPECT_EQ(length.front(), c.byLength);
        EXPECT_EQ(common.front(), c.byCommonness);
        // The same results, only in another order.
        StringList sortedLength = length, sortedCommon = common;
        std::sort(sortedLength.begin(), sortedLength.end());
        std::sort(sortedCommon.begin(), sortedCommon.end());
        EXPECT_EQ(sortedLength, sortedCommon);
    }
}

TEST(CommonRank, TheBestFewAreTheFirstOfTheWholeOrder)
{
    GradedDictionary words;
    for (const char *number : {"4685865", "2255669", "4633339", "2272837464", "2255"}) {
        SCOPED_TRACE(number);
        for (const MakeMode mode : {MakeMode::SomeReal, MakeMode::AllReal}) {
            const StringList all = make(words, mode, number, &words.levels());
            for (const size_t best : {1, 2, 5}) {
                const StringList first = make(words, mode, number, &words.levels(), best);
                const StringList expected(all.begin(), all.begin() + std::min(best, all.size()));
                EXPECT_EQ(first, expected) << "best " << best;
            }
        }
    }
}

TEST(CommonRank, NoLevelsKeepTheOrderByLength)
{
    GradedDictionary words;
    const WordLevels none;
    for (const MakeMode mode : {MakeMode::SomeReal, MakeMode::AllReal})
        EXPECT_EQ(make(words, mode, "4685865", &none), make(words, mode, "4685865", nullptr));
}

TEST(CommonRank, AMakerFollowsItsLevelsAsTheyChange)
{
    // One maker for a long run, its levels read, dropped and read again.
    GradedDictionary words;
    WordLevels levels;
    ASSERT_TRUE(levels.load(words.path()));
    KeyspellMaker maker(1);
    maker.rankByCommonness(&levels);
    const auto best = [&] {
        std::set<std::string> bests;
        for (int run = 0; run < 200; ++run) {
            KeyspellList list;
            maker.make(MakeMode::SomeReal, words.dict(), "4685865", list);
            bests.insert(list.size() == 1 ? std::string(list.at(0)) : std::string());
        }
        return bests.size() == 1 ? *bests.begin() : std::string("changed in the run");
    };
    EXPECT_EQ(best(), "GOT JUNK");
    levels.clear();
    EXPECT_EQ(best(), "GNU JUNK");
    ASSERT_TRUE(levels.load(words.path()));
    EXPECT_EQ(best(), "GOT JUNK");
}

TEST(LevelsFile, LevelsComeFromTheGradedListsOnly)
{
    GradedDictionary words;
    const std::vector<unsigned char> &image = words.image();
    ASSERT_EQ(words.levels().size(), Common.size() + Fairly.size() + Rare.size() + Ungraded.size());
    // Records in file order: read each one's word and level.
    const auto levelOf = [&](const std::string &word) {
        return static_cast<int>(words.levels().level(words.recordOf(word)));
    };
    EXPECT_EQ(levelOf("GOT"), 10);
    EXPECT_EQ(levelOf("GNU"), 70);
    EXPECT_EQ(levelOf("DEFY"), 35);
    EXPECT_EQ(levelOf("CALLNOW"), UnknownLevel);
    EXPECT_EQ(levelOf("A"), 10);
    (void)image;
}

TEST(LevelsFile, AnotherDictionarysLevelsAreRefused)
{
    GradedDictionary words;
    struct Case {
        const char *what;
        std::vector<unsigned char> dictionary, levels;
        const char *error; // nullptr: accepted
    };
    std::vector<unsigned char> changedWord = buildDictionaryImage({"GOT", "JUNK", "CALL"});
    std::vector<unsigned char> oneByteOff = words.image();
    oneByteOff[oneByteOff.size() - 1] ^= 1;
    std::vector<unsigned char> truncated = words.levelsImage();
    truncated.resize(truncated.size() - 1);
    std::vector<unsigned char> notLevels = words.levelsImage();
    notLevels[0] = 'X';
    const Case cases[] = {
        {"its own", words.image(), words.levelsImage(), nullptr},
        {"another dictionary", changedWord, words.levelsImage(),
         "made for another dictionary (build both again with keyspell-dict build)"},
        {"a dictionary one bit apart", oneByteOff, words.levelsImage(),
         "made for another dictionary (build both again with keyspell-dict build)"},
        {"cut short", words.image(), truncated, "not a Keyspell levels file, or a damaged one"},
        {"not a levels file", words.image(), notLevels, "not a Keyspell levels file, or a damaged one"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string dictPath = folder.path() + "/K.DAT";
        writeBytes(dictPath, c.dictionary);
        writeBytes(levelsPathOf(dictPath), c.levels);
        WordLevels levels;
        if (!c.error) {
            EXPECT_TRUE(levels.load(dictPath));
            EXPECT_FALSE(levels.empty());
            continue;
        }
        try {
            levels.load(dictPath);
            ADD_FAILURE() << "accepted";
        } catch (const InOutError &e) {
            EXPECT_EQ(describeError(e.error()), c.error);
        }
        EXPECT_TRUE(levels.empty());
    }
    TempFolder empty;
    WordLevels levels;
    writeBytes(empty.path() + "/K.DAT", words.image());
    EXPECT_FALSE(levels.load(empty.path() + "/K.DAT")); // no levels file: none, no error
}

// A byte no builder writes is damage, refused as a levels file of another
// dictionary is: the lists then keep the order by length.
TEST(LevelsFile, ValuesNoBuilderWritesAreRefused)
{
    GradedDictionary words;
    const std::vector<uint8_t> levelBytes(words.levelsImage().begin() + LevelsHeaderBytes, words.levelsImage().end());
    struct Case {
        const char *what;
        LevelsKind kind;
        uint8_t value; // put in the middle record
        bool sound;
    };
    const Case cases[] = {
        {"the rarest level", LevelsKind::Levels, MostLevel, true},
        {"a level past the lists'", LevelsKind::Levels, MostLevel + 1, false},
        {"a level of 0xFF", LevelsKind::Levels, 0xFF, false},
        {"the highest cost", LevelsKind::Costs, common_score::MostWordCost, true},
        {"a cost past the highest", LevelsKind::Costs, common_score::MostWordCost + 1, false},
        {"a cost of 0xFF", LevelsKind::Costs, 0xFF, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> damaged = levelBytes;
        damaged[damaged.size() / 2] = c.value;
        const std::vector<unsigned char> image = buildLevelsImage(words.image(), damaged, 0, c.kind);
        writeBytes(levelsPathOf(words.path()), image);
        for (const bool fromFile : {true, false}) {
            WordLevels levels;
            try {
                if (fromFile)
                    levels.load(words.path());
                else
                    levels.setImage(image, words.image());
                EXPECT_TRUE(c.sound) << "accepted";
                EXPECT_EQ(levels.kind(), c.kind);
            } catch (const InOutError &e) {
                EXPECT_FALSE(c.sound) << e.what();
                EXPECT_EQ(e.error().code, ErrorCode::DamagedLevels);
                EXPECT_TRUE(levels.empty());
            }
        }
    }
}

// A levels file names the time of the dictionary it was made for: a dictionary
// of that time is not read whole for the checksum, any other is; a check
// (checksumAlways) reads it whatever its time. Files of version 1, without the
// time, are still read.
TEST(LevelsFile, TheDictionarysTimeSparesTheChecksumOnlyWhileItIsTheSame)
{
    GradedDictionary words;
    TempFolder folder;
    const std::string dictPath = folder.path() + "/K.DAT";
    const auto setTime = [&dictPath](int64_t seconds) {
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, dictPath.c_str(), times, 0), 0);
    };
    std::vector<unsigned char> oneByteOff = words.image();
    oneByteOff[oneByteOff.size() - 1] ^= 1;
    const std::vector<uint8_t> levelBytes(words.levelsImage().begin() + LevelsHeaderBytes, words.levelsImage().end());
    const auto load = [&dictPath](bool checksumAlways) {
        WordLevels levels;
        try {
            return levels.load(dictPath, checksumAlways) && !levels.empty();
        } catch (const InOutError &e) {
            EXPECT_EQ(describeError(e.error()),
                      "made for another dictionary (build both again with keyspell-dict build)");
            return false;
        }
    };

    writeBytes(dictPath, words.image());
    setTime(1000000000);
    writeBytes(levelsPathOf(dictPath), buildLevelsImage(words.image(), levelBytes, fileTime(dictPath)));
    EXPECT_TRUE(load(false));
    setTime(1000000001); // the same bytes at another time: read whole, and its own
    EXPECT_TRUE(load(false));
    writeBytes(dictPath, oneByteOff); // rewritten
    EXPECT_FALSE(load(false));
    setTime(1000000000); // changed, yet given back the time the levels name: only a check tells
    EXPECT_TRUE(load(false));
    EXPECT_FALSE(load(true));

    // Version 1: no time, always the checksum.
    std::vector<unsigned char> firstVersion = buildLevelsImage(words.image(), levelBytes);
    firstVersion.erase(firstVersion.begin() + 40, firstVersion.begin() + LevelsHeaderBytes);
    firstVersion[16] = 1;
    writeBytes(levelsPathOf(dictPath), firstVersion);
    EXPECT_FALSE(load(false));
    writeBytes(dictPath, words.image());
    EXPECT_TRUE(load(false));
}

TEST(LevelsFile, ItsNameIsTheDictionarysWithAnotherExtension)
{
    const std::pair<const char *, const char *> cases[] = {
        {"KEYSPELL.DAT", "KEYSPELL.LVL"},
        {"/usr/share/keyspell/KEYSPELL-E161.DAT", "/usr/share/keyspell/KEYSPELL-E161.LVL"},
        {"words.dat", "words.lvl"},
        {"dir.v2/words", "dir.v2/words.lvl"},
        {"my.words.Dat", "my.words.lvl"},
        {"DIR.V2/WORDS", "DIR.V2/WORDS.LVL"},
    };
    for (const auto &[dictionary, levels] : cases)
        EXPECT_EQ(levelsPathOf(dictionary), levels) << dictionary;
}
