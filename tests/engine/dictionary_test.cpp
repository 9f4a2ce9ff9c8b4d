// Lookup in dictionary files: the format's bytes, the search's edges, bad files.

#include "dict_header.h"
#include "dict_writer.h"
#include "dictionary.h"
#include "inout_error.h"
#include "temp_file.h"

#include <cerrno>
#include <climits>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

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

TEST(DictionaryLookup, AWordStoredMoreThanOnceIsReturnedOnce)
{
    // A damaged file: BALL, CALL, BALL again, then CALL a hundred times.
    ImageBuilder image;
    std::vector<unsigned char> records = {0xCF, 0x08, 73, 0xCF, 0x08, 74, 0xCF, 0x08, 73};
    for (int i = 0; i < 100; ++i)
        records.insert(records.end(), {0xCF, 0x08, 74});
    image.LayOut({0, 0, 0, static_cast<int>(records.size())});
    image.bytes.insert(image.bytes.end(), records.begin(), records.end());
    TempFile file(image.bytes);
    for (const bool inMemory : {false, true}) {
        TWordDictionary dict;
        dict.DictPath = file.Path();
        inMemory ? dict.OpenInMemory() : dict.Open();
        EXPECT_EQ(Lookup(dict, "2255"), (StringList{"BALL", "CALL"})) << (inMemory ? "in memory" : "on disk");
    }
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

TEST(DictionaryErrors, HeadersNoBuilderWritesAreRefusedAtOpen)
{
    struct Case {
        const char *what;
        std::vector<std::pair<int, int32_t>> header; // (i, Hi) changed from BallAndCall
        std::vector<unsigned char> more;             // bytes appended
    };
    const Case cases[] = {
        {"first section after byte 44", {{1, 46}, {2, 46}, {3, 46}, {4, 46}}, {0, 0}},
        {"first section inside the header", {{1, 40}}, {}},
        {"offsets past the end", {{4, 1000}, {5, 1300}}, {}},
        {"end before start", {{4, 50}, {5, 44}}, {}},
        {"negative start", {{4, -300}}, {}},
        {"extreme offsets", {{4, INT32_MIN}, {5, INT32_MAX}}, {}},
        {"section past the file's end", {{5, 80}}, {}},
        {"a part record at a section's end", {{5, 52}}, {0xCF, 0x08}},
    };
    for (const Case &c : cases) {
        ImageBuilder image = BallAndCall();
        image.bytes.insert(image.bytes.end(), c.more.begin(), c.more.end());
        for (const auto &[i, offset] : c.header)
            image.SetHeader(i, offset);
        // Sections after a changed one keep ending where it ends.
        const int last = c.header.back().first;
        for (int i = last + 1; i <= 11; ++i)
            image.SetHeader(i, c.header.back().second);
        TempFile file(image.bytes);
        EXPECT_EQ(OpenError(file.Path()), NotADictionary) << c.what;
    }
}

TEST(DictionaryErrors, OnlyRegularFilesAreRead)
{
    EXPECT_EQ(OpenError("/dev/zero"), NotADictionary);
    EXPECT_EQ(OpenError("/proc/self/exe"), NotADictionary); // a program
    TempFile text(std::vector<unsigned char>(2000, 'x'));   // text of any length
    EXPECT_EQ(OpenError(text.Path()), NotADictionary);
    TempFolder folder;
    const std::string fifo = folder.Path() + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(OpenError(fifo), NotADictionary); // without waiting for a writer
}

TEST(DictionaryErrors, AFileCutShortAfterOpeningFailsItsLookups)
{
    TempFile file(BuildDictionaryImage({"BALL", "CALL", "HELLO"}));
    TWordDictionary dict;
    dict.DictPath = file.Path();
    dict.Open();
    ASSERT_EQ(::truncate(file.Path().c_str(), 47), 0);
    StringList words;
    EXPECT_THROW(dict.LookupNumber("43556", words), EInOutError);
    EXPECT_TRUE(words.empty());
}

TEST(DictionaryFormat, EveryDictionaryTheBuilderWritesOpens)
{
    std::mt19937 random(7);
    for (int n = 0; n < 50; ++n) {
        const StringList words = RandomWords(random, n * 7);
        const std::vector<unsigned char> image = BuildDictionaryImage(words);
        EXPECT_EQ(HeaderFault(ParseHeader(image.data()), static_cast<int64_t>(image.size())), "") << n;
        TempFile file(image);
        EXPECT_EQ(OpenError(file.Path()), "") << n;
    }
}

TEST(DictionaryInMemory, AnswersAsTheFileDoesAndReadsItNoMore)
{
    std::mt19937 random(11);
    const StringList words = RandomWords(random, 3000);
    TempFile file(BuildDictionaryImage(words));
    TWordDictionary onDisk, inMemory;
    onDisk.DictPath = inMemory.DictPath = file.Path();
    onDisk.Open();
    inMemory.OpenInMemory();
    EXPECT_EQ(inMemory.Header(), onDisk.Header());

    // Every head of numbers spelt by stored words and of random numbers.
    std::vector<std::string> numbers;
    for (size_t i = 0; i < 200; ++i)
        numbers.push_back(NumberOfWord(words[i * 7 % words.size()]) + "2345678923");
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 200; ++i) {
        std::string number;
        for (int d = 0; d < 10; ++d)
            number += static_cast<char>('0' + digit(random));
        numbers.push_back(number);
    }
    size_t found = 0;
    for (const std::string &number : numbers) {
        for (size_t length = 1; length <= 11 && length <= number.size(); ++length) {
            const std::string head = number.substr(0, length);
            StringList fromDisk = {"KEEP"}, fromMemory = {"KEEP"};
            const bool answer = onDisk.LookupNumber(head, fromDisk);
            EXPECT_EQ(inMemory.LookupNumber(head, fromMemory), answer) << head;
            EXPECT_EQ(fromMemory, fromDisk) << head;
            found += answer;
        }
    }
    EXPECT_GT(found, 200u);

    // The file is gone: the words are still there, until the dictionary closes.
    StringList before;
    inMemory.LookupNumber(NumberOfWord(words[0]), before);
    ASSERT_EQ(::truncate(file.Path().c_str(), 0), 0);
    StringList after;
    inMemory.LookupNumber(NumberOfWord(words[0]), after);
    EXPECT_EQ(after, before);
    inMemory.Close();
    EXPECT_FALSE(inMemory.LookupNumber(NumberOfWord(words[0]), after));
    EXPECT_THROW(inMemory.OpenInMemory(), EInOutError);
}
