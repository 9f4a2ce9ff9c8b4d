// The command-line tools' parts: the word-list filter, number input, file checks.

#include "dict_inspect.h"
#include "dict_writer.h"
#include "number_input.h"
#include "word_filter.h"

#include <gtest/gtest.h>

using namespace keyspell;

TEST(WordFilter, KeepsOnlyUsableWordsAndCountsWhy)
{
    struct Case {
        const char *line;
        DropReason reason;
    };
    // One filter takes these lines in order, so the second "call" is a duplicate only because the
    // first was kept. Ten letters is the longest word kept: "basketball" passes, the eleven of
    // "abcdefghijk" do not.
    const Case cases[] = {
        {"  call \r", DropReason::None},      {"call", DropReason::Duplicate},
        {"Boston", DropReason::Capital},      {"NASA", DropReason::Capital},
        {"can't", DropReason::NotLetters},    {"caf\xC3\xA9", DropReason::NotLetters},
        {"abcdefghijk", DropReason::NotLetters}, {"basketball", DropReason::None},
        {"quiz", DropReason::QOrZ},           {"b", DropReason::OneLetter},
        {"a", DropReason::None},              {"km", DropReason::NoVowel},
        {"gym", DropReason::None},            {"", DropReason::None},
    };
    WordFilter filter(false);
    for (const Case &c : cases)
        EXPECT_EQ(filter.Take(c.line), c.reason) << c.line;
    // Kept words come out trimmed, in capitals and in the order taken.
    EXPECT_EQ(filter.Words(), (std::vector<std::string>{"CALL", "BASKETBALL", "A", "GYM"}));
    EXPECT_EQ(filter.Dropped(DropReason::Capital), 2u);
    // Fourteen lines: four kept, nine dropped, and the empty one, which returns None but is
    // neither kept nor counted.
    EXPECT_EQ(filter.DroppedTotal(), 9u);

    WordFilter keeping(true);
    EXPECT_EQ(keeping.Take("Boston"), DropReason::None);
    // Duplicates are found regardless of case, so "boston" repeats the "Boston" kept before it.
    EXPECT_EQ(keeping.Take("boston"), DropReason::Duplicate);
    EXPECT_EQ(keeping.Take("NASA"), DropReason::None);
}

TEST(NumberInput, TypedAsOnThePhone)
{
    struct Case {
        const char *text;
        const char *digits; // nullptr: refused
    };
    // Letters turn into their keypad digits, so CALL gives 2255 and NOW gives 669. A plus is
    // accepted in front but not between digits.
    const Case cases[] = {
        {"2255", "2255"},          {"call", "2255"},
        {"+1 (800) 555-0199", "18005550199"}, // eleven digits: refused below
        {"800.CALL.NOW", "8002255669"}, {"  +49 30 1234", "49301234"},
        {"1-800-CALL-NOW", nullptr}, {"QUIZ", nullptr},    {"12+3", nullptr},
        {"22#", nullptr},            {"", nullptr},        {"- ()", nullptr},
        {"caf\xC3\xA9", nullptr},
    };
    for (const Case &c : cases) {
        std::string digits, error;
        const bool ok = ParsePhoneNumber(c.text, digits, error);
        // More than ten expected digits means a refusal, just as nullptr does.
        if (c.digits && std::string(c.digits).size() <= 10) {
            EXPECT_TRUE(ok) << c.text << ": " << error;
            EXPECT_EQ(digits, c.digits);
        } else {
            EXPECT_FALSE(ok) << c.text;
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(DictionaryCheck, FindsTheFirstFault)
{
    const std::vector<unsigned char> sound = BuildDictionaryImage({"CALL", "BALL", "HELLO", "BASKETBALL"});
    EXPECT_EQ(FindDictionaryFault(sound), "");

    // Each case overwrites one byte. Keys are stored low byte first, and CALL and BALL share 2255
    // (0x08CF). Writing 0xD0 at byte 44 makes the first key 2256, above the second; 0x9D makes it
    // 2205, still in order, so only its 0 is at fault. Four digits of three letters give 81
    // choices, so the highest index is 80.
    struct Case {
        const char *what;
        size_t at;
        unsigned char value;
        const char *fault;
    };
    // Section 4 (two 3-byte records) starts at byte 44.
    const Case cases[] = {
        {"key out of order", 44, 0xD0, "out of order"},
        {"choice index too large", 46, 81, "choice index 81"},
        {"digit without letters", 44, 0x9D, "0 or 1"}, // key 0x089D = 2205
        {"header past the end", 40, 0xFF, "outside"},
        {"section ends before it starts", 12, 60, "ends before it starts"},
    };
    for (const Case &c : cases) {
        // A fresh copy keeps one case's damage out of the next.
        std::vector<unsigned char> image = sound;
        image[c.at] = c.value;
        EXPECT_NE(FindDictionaryFault(image).find(c.fault), std::string::npos)
            << c.what << ": " << FindDictionaryFault(image);
    }
    EXPECT_NE(FindDictionaryFault({1, 2, 3}).find("shorter"), std::string::npos);
}
