// Plain numbers are read without libphonenumber's module: the reading must be
// the one libphonenumber gives, on a table and on random texts, and every
// other text must go to libphonenumber.

#include "phone_numbers.h"
#include "program_module.h"
#include "written_number.h"

#include "error_description.h"

#include <gtest/gtest.h>

#include <random>

using namespace keyspell;

namespace {

// The plain reading of `text`, when there is one, is the full one. Only
// letters past the end are dialled differently, and only in a region whose
// numbers are shorter than ten digits: the plain reading dials every digit
// written, as the program always has, where the full one leaves out those
// past the region's longest number (in France, 1-23-45-67-8A dials nine).
void expectSameReading(const std::string &text, const NumberReading &how)
{
    WrittenNumber plain, full;
    Error error;
    if (!readPlainNumber(text, how, plain))
        return;
    ASSERT_TRUE(readNumberInFull(text, how, full, error)) << '"' << text << "\": " << describeError(error);
    EXPECT_EQ(plain.kept, full.kept) << '"' << text << "\" in " << how.region;
    EXPECT_EQ(plain.spelled, full.spelled) << '"' << text << "\" in " << how.region;
    EXPECT_EQ(plain.international, full.international) << '"' << text << "\" in " << how.region;
    EXPECT_EQ(plain.dialledDigits, plain.spelled.size()) << '"' << text << '"';
    if (how.region == "US" || how.region == "CA" || how.region == "GB") {
        EXPECT_EQ(plain.dialledDigits, full.dialledDigits) << '"' << text << "\" in " << how.region;
    }
}

NumberReading reading(KeypadKind keypad, const char *region)
{
    NumberReading how;
    how.keypad = keypad;
    how.region = region;
    return how;
}

const char *const Regions[] = {"US", "CA", "GB", "DE", "FR", "IN", "AU", "JP", "NU"};

} // namespace

TEST(PlainNumber, TakesOnlyPlainNumbers)
{
    struct Case {
        const char *text;
        bool plain;
    };
    const Case cases[] = {
        {"2255", true},
        {"(800) 356-9377", true},
        {"  800.FLOWERS", true},
        {"555-call", true},
        {"8003569377", true},
        {"0", true},
        {"1-800-FLOW", true},
        {"18003569377", false},     // eleven digits starting with 1: a country code
        {"28003569377", false},     // eleven digits
        {"+1 800 356 9377", false}, // a country code
        {" +2255", false},
        {"2255\t", false}, // a tab, which only the full reader takes
        {"800\xC2\xA0"
         "356",
         false},                             // a no-break space
        {"\xD9\xA8\xD9\xA0\xD9\xA0", false}, // Arabic-Indic digits
        {"tel:2255", false},
        {"555-ZOO", false},
        {"22/55", false},
        {"", false},
        {"---", false},
    };
    for (const Case &c : cases) {
        WrittenNumber number;
        EXPECT_EQ(readPlainNumber(c.text, NumberReading(), number), c.plain) << '"' << c.text << '"';
    }
    NumberReading keep;
    keep.keepAreaCode = true;
    WrittenNumber number;
    EXPECT_FALSE(readPlainNumber("8003569377", keep, number)) << "keep area code is libphonenumber's";
}

TEST(PlainNumber, ReadsAsLibphonenumberDoes)
{
    const char *const texts[] = {
        "2255",
        "(800) 356-9377",
        "800-FLOWERS",
        "1-800-FLOWER",
        "555-CALL",
        "0800 123 456",
        "911",
        "0",
        "1",
        "00",
        "011",
        "0011 44 20",
        "+",
        "QUIZ",
        "800-SWITCHME",
        "CALLNOWNOW",
        "0CALLNOWNO",
        "1-800-SWITCH",
        "44 20 7946 00",
        "5)5(5",
        " 1 2 3 ",
        "9999999999",
    };
    for (const KeypadKind keypad : {KeypadKind::Classic, KeypadKind::Modern})
        for (const char *region : Regions)
            for (const char *text : texts)
                expectSameReading(text, reading(keypad, region));
}

TEST(PlainNumber, ReadsRandomTextsAsLibphonenumberDoes)
{
    // Mostly what the plain reader takes, with a little of what it does not.
    const std::string pieces[] = {"0", "1", "2", "5", "7", "8", "9", "A", "s",  "Q", "z",
                                  "W", "Y", " ", "-", ".", "(", ")", "+", "\t", "#"};
    std::mt19937 random(19);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1), length(0, 14);
    size_t plain = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        for (size_t n = length(random); n > 0; --n)
            text += pieces[piece(random)];
        const NumberReading how = reading(i % 2 ? KeypadKind::Modern : KeypadKind::Classic,
                                          Regions[i % std::size(Regions)]);
        WrittenNumber number;
        plain += readPlainNumber(text, how, number);
        expectSameReading(text, how);
    }
    EXPECT_GT(plain, 300u) << "too few random texts were plain numbers to compare";
}

TEST(PlainNumber, DirsOfTheModuleAreTheProgramsOwn)
{
    const std::vector<std::string> dirs = programModuleDirs("/opt/keyspell/bin");
    ASSERT_EQ(dirs.size(), 2u);
    EXPECT_EQ(dirs[0], "/opt/keyspell/bin");
    EXPECT_EQ(dirs[1].rfind("/opt/keyspell/lib", 0), 0u) << dirs[1];
    EXPECT_EQ(dirs[1].substr(dirs[1].size() - 9), "/keyspell") << dirs[1];
}
