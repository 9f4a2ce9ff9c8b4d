// Lookup in dictionary files: the format's bytes, the search's edges, bad files.

#include "dict_writer.h"
#include "dictionary.h"
#include "inout_error.h"
#include "temp_file.h"

#include <cerrno>
#include <climits>
#include <gtest/gtest.h>

using namespace keyspell;

namespace {

StringList Lookup(TWordDictionary &dict, const std::string &digits, bool expectFound = true)
{
    StringList words;
    EXPECT_EQ(dict.LookupNumber(digits, words), expectFound) << digits;
    return words;
}

std::string OpenError(const std::string &path)
{
    TWordDictionary dict;
    dict.DictPath = path;
    try {
        dict.Open();
    } catch (const EInOutError &e) {
        EXPECT_FALSE(dict.IsOpen());
        return e.what();
    }
    return "";
}

// BALL (index 73) and CALL (index 74) under 2255, by hand.
ImageBuilder BallAndCall()
{
    ImageBuilder image;
    image.LayOut({0, 0, 0, 6});
    image.Append({0xCF, 0x08, 73, 0xCF, 0x08, 74});
    return image;
}

} // namespace

TEST(DictionaryFormat, CallIsStoredAsCF08WithIndex74)
{
    EXPECT_EQ(ChoiceIndexOf("CALL"), 74u);
    EXPECT_EQ(ChoiceIndexOf("BALL"), 73u);
    EXPECT_EQ(BuildDictionaryImage({"CALL", "BALL"}), BallAndCall().bytes);
    EXPECT_EQ(TWordDictionary::DecodeCombination(74, "2255"), "CALL");
}

TEST(DictionaryFormat, WriterLaysOutEveryRecordSize)
{
    // One word of each length: every section's record size and index width.
    const StringList words = {"A", "AN", "ACT", "BALL", "HELLO", "BASKET", "NETWORK", "COMPUTER", "TELEPHONE",
                              "BASKETBALL"};
    TempFile file(BuildDictionaryImage(words));
    TWordDictionary dict;
    dict.DictPath = file.Path();
    dict.Open();
    int32_t offset = HeaderBytes;
    for (int k = 1; k <= MaxDigits; ++k) {
        EXPECT_EQ(dict.Header()[k - 1], offset) << "section " << k;
        offset += RecordSizes[k];
        const std::string &word = words[k - 1];
        EXPECT_EQ(Lookup(dict, NumberOfWord(word)), StringList{word});
    }
    EXPECT_EQ(dict.Header()[10], offset);
}

TEST(DictionaryLookup, ReturnsTheRunInFileOrderAfterExistingEntries)
{
    TempFile file(BallAndCall().bytes);
    TWordDictionary dict;
    dict.DictPath = file.Path();
    dict.Open();
    StringList words = {"KEEP"};
    EXPECT_TRUE(dict.LookupNumber("2255", words));
    EXPECT_EQ(words, (StringList{"KEEP", "BALL", "CALL"}));
}

TEST(DictionaryLookup, TenthDigitTellsTenDigitNumbersApart)
{
    TempFile file(BuildDictionaryImage({"BASKETBALM", "BASKETBALL"}));
    TWordDictionary dict;
    dict.DictPath = file.Path();
    dict.Open();
    EXPECT_EQ(Lookup(dict, "2275382255"), StringList{"BASKETBALL"});
    EXPECT_EQ(Lookup(dict, "2275382256"), StringList{"BASKETBALM"});
    Lookup(dict, "2275382257", false);
}

TEST(DictionaryLookup, RunsAtSectionEdgesStayInsideTheSection)
{
    // Section 3 ends with, and section 5 starts with, bytes that read as the
    // key 2255 if the search strayed out of section 4.
    ImageBuilder image;
    image.LayOut({0, 0, 3, 9, 4});
    image.Append({0xCF, 0x08, 1});                                    // section 3
    image.Append({0xCF, 0x08, 73, 0xCF, 0x08, 74, 0xD0, 0x08, 19});   // section 4: 2255 2255 2256
    image.Append({0xCF, 0x08, 75, 0});                                // section 5
    TempFile file(image.bytes);
    TWordDictionary dict;
    dict.DictPath = file.Path();
    dict.Open();
    EXPECT_EQ(Lookup(dict, "2255"), (StringList{"BALL", "CALL"}));
    EXPECT_EQ(Lookup(dict, "2256"), StringList{"BALM"});
}

TEST(DictionaryLookup, NumbersBeyondTheKeysReadNothingPastTheSection)
{
    // Section 4 is the last thing in the file: a read past it would fail.
    TempFile file(BuildDictionaryImage({"BALL", "CALL", "GOOD", "WORK"}));
    TWordDictionary dict;
    dict.DictPath = file.Path();
    dict.Open();
    Lookup(dict, "9999", false);
    Lookup(dict, "2222", false);
    Lookup(dict, "4664", false);
    Lookup(dict, "22", false); // empty section
    EXPECT_EQ(Lookup(dict, "9675"), StringList{"WORK"});
}

TEST(DictionaryLookup, RefusesBadDigitsAndClosedFilesWithoutReading)
{
    TempFile file(BallAndCall().bytes);
    TWordDictionary dict;
    dict.DictPath = file.Path();
    StringList words = {"KEEP"};
    EXPECT_FALSE(dict.LookupNumber("2255", words)); // not open yet
    dict.Open();
    for (const std::string digits : {"", "22552255225", "22a5", "-255", " 225"})
        EXPECT_FALSE(dict.LookupNumber(digits, words)) << digits;
    EXPECT_EQ(dict.FileLookups(), 0u);
    dict.Close();
    EXPECT_FALSE(dict.LookupNumber("2255", words));
    EXPECT_EQ(words, StringList{"KEEP"});
}

TEST(DictionaryLookup, ReopeningReadsTheFileAfresh)
{
    TempFile file(BallAndCall().bytes);
    TWordDictionary dict;
    dict.DictPath = file.Path();
    dict.Open();
    EXPECT_EQ(Lookup(dict, "2255").size(), 2u);
    dict.Close();
    WriteDictionaryFile(file.Path(), {"WORK"});
    dict.Open();
    Lookup(dict, "2255", false);
    EXPECT_EQ(Lookup(dict, "9675"), StringList{"WORK"});
}

TEST(DictionaryDecode, DigitsWithoutLettersStandForThemselves)
{
    EXPECT_EQ(TWordDictionary::DecodeCombination(0, "10"), "10");
    // The choice digits of 0 and 1 are used up like any other position's.
    EXPECT_EQ(TWordDictionary::DecodeCombination(2 + 1 * 3 + 2 * 9, "203"), "C0F");
}

TEST(DictionaryErrors, MessagesNameTheCause)
{
    EXPECT_EQ(OpenError("/nonexistent/KEYSPELL.DAT"), "File not found");
    EXPECT_EQ(OpenError("/tmp"), "Is a directory");
    TempFile shortFile({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(OpenError(shortFile.Path()), "Read beyond end of file");
    EXPECT_STREQ(EInOutError::FromErrno(EACCES).what(), "File access denied");
}

TEST(DictionaryErrors, DamagedHeadersNeverReadOutsideTheFile)
{
    struct Case {
        const char *what;
        std::vector<int32_t> section4; // H4, H5
        bool throws;                   // else: answers false
    };
    const Case cases[] = {
        {"offsets past the end", {1000, 1300}, true},
        {"end before start", {50, 44}, false},
        {"negative start", {-300, 50}, true},
        {"extreme offsets", {INT32_MIN, INT32_MAX}, true},
        {"section past the file's end", {44, 80}, true},
    };
    for (const Case &c : cases) {
        ImageBuilder image = BallAndCall();
        image.SetHeader(4, c.section4[0]);
        for (int i = 5; i <= 11; ++i)
            image.SetHeader(i, c.section4[1]);
        TempFile file(image.bytes);
        TWordDictionary dict;
        dict.DictPath = file.Path();
        dict.Open();
        StringList words;
        if (c.throws) {
            EXPECT_THROW(dict.LookupNumber("2255", words), EInOutError) << c.what;
        } else {
            EXPECT_FALSE(dict.LookupNumber("2255", words)) << c.what;
        }
    }
}

TEST(DictionaryErrors, TrailingBytesOfAPartRecordAreIgnored)
{
    ImageBuilder image;
    image.LayOut({0, 0, 0, 8});
    image.Append({0xCF, 0x08, 73, 0xCF, 0x08, 74, 0xCF, 0x08});
    TempFile file(image.bytes);
    TWordDictionary dict;
    dict.DictPath = file.Path();
    dict.Open();
    EXPECT_EQ(Lookup(dict, "2255"), (StringList{"BALL", "CALL"}));
}
