// Lookup in dictionary files: the format's bytes, the search's edges, bad files.

#include "dict_header.h"
#include "dict_writer.h"
#include "dictionary.h"
#include "inout_error.h"
#include "temp_file.h"

#include <cerrno>
#include <climits>
#include <fstream>
#include "error_description.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace keyspell;

namespace {

// Checks the found flag and hands back the words, so a caller compares both in one expression. The
// EXPECT is not fatal: on a mismatch the words still come back and the digits are printed.
StringList lookup(Dictionary &dict, const std::string &digits, bool expectFound = true)
{
    StringList words;
    EXPECT_EQ(dict.lookupNumber(digits, words), expectFound) << digits;
    return words;
}

// Turns a failed open into its message, and a successful one into "", so both outcomes are tested
// with one EXPECT_EQ. A refused open must also leave the dictionary closed. Only InOutError is
// caught; any other exception fails the calling test.
std::string openError(const std::string &path)
{
    Dictionary dict;
    dict.setPath(path);
    try {
        dict.open();
    } catch (const InOutError &e) {
        EXPECT_FALSE(dict.isOpen());
        return describeError(e.error());
    }
    return "";
}

// BALL (index 73) and CALL (index 74) under 2255, by hand.
ImageBuilder ballAndCall()
{
    ImageBuilder image;
    // layOut takes section sizes in bytes, section 1 first. Two records of 3 bytes make 6 in
    // section 4, so H1 to H4 are 44 and H5 to H11 are 50.
    image.layOut({0, 0, 0, 6});
    // Each record is the number as a 2-byte key, low byte first (0x08CF is 2255), then the choice
    // index in one byte. Both keys are equal, so the index decides the order of the words.
    image.append({0xCF, 0x08, 73, 0xCF, 0x08, 74});
    return image;
}

} // namespace

TEST(DictionaryFormat, CallIsStoredAsCF08WithIndex74)
{
    // Each letter's place on its key, 0 to 2, is a base 3 digit, the first letter's the lowest: C,
    // A, L, L is 2 + 0*3 + 2*9 + 2*27 = 74. B in place of C takes one off.
    EXPECT_EQ(choiceIndexOf("CALL"), 74u);
    EXPECT_EQ(choiceIndexOf("BALL"), 73u);
    // The words go in as CALL, BALL and come out in index order, so the image does not depend on
    // the order of the list.
    EXPECT_EQ(buildDictionaryImage({"CALL", "BALL"}), ballAndCall().bytes);
    // Decoding peels the digits off from the low end: 74 % 3 = 2 gives C, 24 % 3 = 0 gives A, 8 %
    // 3 = 2 gives L, and the 2 that is left gives L.
    EXPECT_EQ(Dictionary::decodeCombination(74, "2255"), "CALL");
}

TEST(DictionaryFormat, WriterLaysOutEveryRecordSize)
{
    // One word of each length: every section's record size and index width.
    const StringList words = {"A",      "AN",      "ACT",      "BALL",      "HELLO",
                              "BASKET", "NETWORK", "COMPUTER", "TELEPHONE", "BASKETBALL"};
    TempFile file(buildDictionaryImage(words));
    Dictionary dict;
    dict.setPath(file.path());
    dict.open();
    // Walks the expected start of each section: one record per section, so section k + 1 starts
    // RecordSizes[k] bytes after section k.
    int32_t offset = HeaderBytes;
    for (int k = 1; k <= MaxDigits; ++k) {
        EXPECT_EQ(dict.header()[k - 1], offset) << "section " << k;
        offset += RecordSizes[k];
        const std::string &word = words[k - 1];
        EXPECT_EQ(lookup(dict, numberOfWord(word)), StringList{word});
    }
    // The eleventh offset starts no section; it is where section 10 ends.
    EXPECT_EQ(dict.header()[10], offset);
}

// Builds the modern format by hand: 16 bytes of magic, eleven offsets of 4 bytes, then the
// records, so the first section starts at 16 + 44 = 60.
TEST(ModernDictionaryFormat, QuizIsStoredAfterTheMagicWithIndex229)
{
    // Q, U, I, Z: choices 1, 1, 2, 3 on 7, 8, 4, 9, base 4.
    EXPECT_EQ(numberOfWord("QUIZ", KeypadKind::Modern), "7849");
    // Q and Z are on no key of the classic keypad, and one such letter leaves the whole word
    // without a number.
    EXPECT_EQ(numberOfWord("QUIZ"), "");
    // Up to four letters share a key, so the places are base 4 digits: 1 + 1*4 + 2*16 + 3*64 =
    // 229.
    EXPECT_EQ(choiceIndexOf("QUIZ", KeypadKind::Modern), 229u);
    // The same word has another index on each keypad: CALL is 2 + 0 + 32 + 128 = 162 here and 74
    // on the classic one. An index means nothing without its keypad.
    EXPECT_EQ(choiceIndexOf("CALL", KeypadKind::Modern), 2u + 0 * 4 + 2 * 16 + 2 * 64);
    std::vector<unsigned char> bytes(ModernMagic, ModernMagic + 16);
    // Sections 1 to 4 start at 60; the single 3-byte record of section 4 moves every later offset
    // to 63.
    const int32_t offsets[] = {60, 60, 60, 60, 63, 63, 63, 63, 63, 63, 63};
    for (const int32_t offset : offsets)
        for (int b = 0; b < 4; ++b)
            bytes.push_back(static_cast<unsigned char>(offset >> (8 * b)));
    // 7849 is 0x1EA9, stored low byte first like a classic key.
    bytes.insert(bytes.end(), {0xA9, 0x1E, 229}); // 7849
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(bytes.data()), 14), "KEYSPELL E.161");
    EXPECT_EQ(buildDictionaryImage({"QUIZ"}, KeypadKind::Modern), bytes);
    EXPECT_EQ(Dictionary::decodeCombination(229, "7849", KeypadKind::Modern), "QUIZ");
    // The 0 in the middle uses up a base 4 digit though it has no letters, so Z's choice weighs
    // 16, not 4.
    EXPECT_EQ(Dictionary::decodeCombination(3 + 0 * 4 + 3 * 16, "709", KeypadKind::Modern), "S0Z");
}

TEST(ModernDictionaryFormat, WriterLaysOutEveryRecordSizeAndTheReaderTellsTheKeypad)
{
    // One word of each length, with the fourth letters of 7 and 9 at the ends
    // of the widest indexes.
    const StringList words = {"Z",      "ZO",      "ZOO",      "QUIZ",      "PIZZA",
                              "QUIZZY", "SQUEEZY", "QUIZZERS", "SQUEEZERS", "ZYZZYSQZZZ"};
    TempFile file(buildDictionaryImage(words, KeypadKind::Modern));
    // Both ways of opening parse the header themselves as far as a caller can tell, so the keypad,
    // the offsets and the words are checked for each.
    for (const bool inMemory : {false, true}) {
        Dictionary dict;
        dict.setPath(file.path());
        inMemory ? dict.openInMemory() : dict.open();
        EXPECT_EQ(dict.keypad(), KeypadKind::Modern);
        int32_t offset = ModernHeaderBytes;
        for (int k = 1; k <= MaxDigits; ++k) {
            EXPECT_EQ(dict.header()[k - 1], offset) << "section " << k;
            offset += layoutForLength(k, KeypadKind::Modern).size;
            const std::string &word = words[k - 1];
            EXPECT_EQ(lookup(dict, numberOfWord(word, KeypadKind::Modern)), StringList{word}) << inMemory;
        }
        EXPECT_EQ(dict.header()[10], offset);
        dict.close();
        // The keypad belongs to the open file. Closing sets it back to Classic, so a reused object
        // does not carry Modern over to its next file.
        EXPECT_EQ(dict.keypad(), KeypadKind::Classic);
    }
    TempFile classic(buildDictionaryImage({"CALL"}));
    Dictionary dict;
    dict.setPath(classic.path());
    dict.open();
    EXPECT_EQ(dict.keypad(), KeypadKind::Classic);
}

TEST(ModernDictionaryFormat, RecordLayoutsFitTheirIndexes)
{
    // Keys and tenth digits hold digits, which are the same on both keypads, so only the index may
    // change its width. For k = 5 the largest modern index is 1023: too much for one byte (255),
    // so two are needed.
    for (int k = 1; k <= MaxDigits; ++k) {
        const RecordLayout classic = layoutForLength(k);
        const RecordLayout modern = layoutForLength(k, KeypadKind::Modern);
        EXPECT_EQ(classic.size, RecordSizes[k]) << k;
        EXPECT_EQ(modern.keyBytes, classic.keyBytes) << k;
        EXPECT_EQ(modern.tenthBytes, classic.tenthBytes) << k;
        EXPECT_EQ(modern.size, modern.keyBytes + modern.tenthBytes + modern.indexBytes) << k;
        // The largest index, 4^k - 1, fits; one byte less would not hold it.
        const uint64_t largest = (uint64_t{1} << (2 * k)) - 1;
        EXPECT_LE(largest, (uint64_t{1} << (8 * modern.indexBytes)) - 1) << k;
        // With a single index byte the shift is by 0 and the right side is 0, so the check also
        // holds for the shortest numbers.
        EXPECT_GT(largest, (uint64_t{1} << (8 * (modern.indexBytes - 1))) - 1) << k;
    }
}

TEST(DictionaryLookup, ReturnsTheRunInFileOrderAfterExistingEntries)
{
    TempFile file(ballAndCall().bytes);
    Dictionary dict;
    dict.setPath(file.path());
    dict.open();
    // A lookup appends: words already in the caller's list must stay, and stay in front.
    StringList words = {"KEEP"};
    EXPECT_TRUE(dict.lookupNumber("2255", words));
    EXPECT_EQ(words, (StringList{"KEEP", "BALL", "CALL"}));
}

TEST(DictionaryLookup, AWordStoredMoreThanOnceIsReturnedOnce)
{
    // A damaged file: BALL, CALL, BALL again, then CALL a hundred times.
    ImageBuilder image;
    // 3 records and then 100 more make 103 records, 309 bytes, all with key 2255. The repeats are
    // not all adjacent: BALL comes back after CALL, so comparing each word with the one before it
    // would not be enough to drop them.
    std::vector<unsigned char> records = {0xCF, 0x08, 73, 0xCF, 0x08, 74, 0xCF, 0x08, 73};
    for (int i = 0; i < 100; ++i)
        records.insert(records.end(), {0xCF, 0x08, 74});
    image.layOut({0, 0, 0, static_cast<int>(records.size())});
    image.bytes.insert(image.bytes.end(), records.begin(), records.end());
    TempFile file(image.bytes);
    for (const bool inMemory : {false, true}) {
        Dictionary dict;
        dict.setPath(file.path());
        inMemory ? dict.openInMemory() : dict.open();
        // Each word keeps the place where it first occurs.
        EXPECT_EQ(lookup(dict, "2255"), (StringList{"BALL", "CALL"})) << (inMemory ? "in memory" : "on disk");
    }
}

// The two numbers share their first nine digits, 227538225, and differ in the tenth alone, which
// has a field of its own in the record. A match on the key only would return both words for either
// number, and would find something for the last one too.
TEST(DictionaryLookup, TenthDigitTellsTenDigitNumbersApart)
{
    TempFile file(buildDictionaryImage({"BASKETBALM", "BASKETBALL"}));
    Dictionary dict;
    dict.setPath(file.path());
    dict.open();
    EXPECT_EQ(lookup(dict, "2275382255"), StringList{"BASKETBALL"});
    EXPECT_EQ(lookup(dict, "2275382256"), StringList{"BASKETBALM"});
    lookup(dict, "2275382257", false);
}

TEST(DictionaryLookup, RunsAtSectionEdgesStayInsideTheSection)
{
    // Section 3 ends with, and section 5 starts with, bytes that read as the
    // key 2255 if the search strayed out of section 4.
    ImageBuilder image;
    // The bytes around section 4 are bait: read as 3-byte records they would add 2255 with index 1
    // (BAJJ) before the run and index 75 (ABLL) after it. The run touches the section's first
    // record, so widening it backwards must stop at the section's start.
    image.layOut({0, 0, 3, 9, 4});
    image.append({0xCF, 0x08, 1});                                  // section 3
    image.append({0xCF, 0x08, 73, 0xCF, 0x08, 74, 0xD0, 0x08, 19}); // section 4: 2255 2255 2256
    image.append({0xCF, 0x08, 75, 0});                              // section 5
    TempFile file(image.bytes);
    Dictionary dict;
    dict.setPath(file.path());
    dict.open();
    EXPECT_EQ(lookup(dict, "2255"), (StringList{"BALL", "CALL"}));
    // BALM is 1 + 0*3 + 2*9 + 0*27 = 19 under 2256, the last record of the section, where a run
    // must stop at the section's end.
    EXPECT_EQ(lookup(dict, "2256"), StringList{"BALM"});
}

TEST(DictionaryLookup, NumbersBeyondTheKeysReadNothingPastTheSection)
{
    // Section 4 is the last thing in the file: a read past it would fail.
    TempFile file(buildDictionaryImage({"BALL", "CALL", "GOOD", "WORK"}));
    Dictionary dict;
    dict.setPath(file.path());
    dict.open();
    // The keys are 2255, 2255, 4663 and 9675. 9999 lies after the last, 2222 before the first and
    // 4664 between two, so the search ends at each kind of gap without a match.
    lookup(dict, "9999", false);
    lookup(dict, "2222", false);
    lookup(dict, "4664", false);
    lookup(dict, "22", false); // empty section
    // The last record of the file can still be read in full.
    EXPECT_EQ(lookup(dict, "9675"), StringList{"WORK"});
}

TEST(DictionaryLookup, RefusesBadDigitsAndClosedFilesWithoutReading)
{
    TempFile file(ballAndCall().bytes);
    Dictionary dict;
    dict.setPath(file.path());
    StringList words = {"KEEP"};
    EXPECT_FALSE(dict.lookupNumber("2255", words)); // not open yet
    dict.open();
    // No digits, eleven digits, a letter, a sign and a space: each would go wrong if the text were
    // simply converted to a number, as "-255" and " 225" convert without complaint.
    for (const std::string digits : {"", "22552255225", "22a5", "-255", " 225"})
        EXPECT_FALSE(dict.lookupNumber(digits, words)) << digits;
    // The count shows that the refusals came before any read, not from a search that found
    // nothing.
    EXPECT_EQ(dict.fileLookups(), 0u);
    dict.close();
    EXPECT_FALSE(dict.lookupNumber("2255", words));
    EXPECT_EQ(words, StringList{"KEEP"});
}

TEST(DictionaryLookup, ReopeningReadsTheFileAfresh)
{
    TempFile file(ballAndCall().bytes);
    Dictionary dict;
    dict.setPath(file.path());
    dict.open();
    EXPECT_EQ(lookup(dict, "2255").size(), 2u);
    dict.close();
    // The path outlives close, so open needs no second setPath. Nothing of the old file may be
    // kept: a stale header or cached records would still answer 2255.
    writeDictionaryFile(file.path(), {"WORK"});
    dict.open();
    lookup(dict, "2255", false);
    EXPECT_EQ(lookup(dict, "9675"), StringList{"WORK"});
}

TEST(DictionaryDecode, DigitsWithoutLettersStandForThemselves)
{
    EXPECT_EQ(Dictionary::decodeCombination(0, "10"), "10");
    // The choice digits of 0 and 1 are used up like any other position's.
    EXPECT_EQ(Dictionary::decodeCombination(2 + 1 * 3 + 2 * 9, "203"), "C0F");
}

TEST(DictionaryErrors, MessagesNameTheCause)
{
    EXPECT_EQ(openError("/nonexistent/KEYSPELL.DAT"), "File not found");
    EXPECT_EQ(openError("/tmp"), "Is a directory");
    // Ten bytes are fewer than the 44 of a header, so the open itself fails.
    TempFile shortFile({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(openError(shortFile.path()), "Read beyond end of file");
    // The error is made from errno directly, since a file without read permission would still open
    // for root.
    EXPECT_EQ(describeError(InOutError::fromErrno(EACCES).error()), "File access denied");
}

TEST(DictionaryErrors, HeadersThatMakeNoDictionaryAreRefusedAtOpen)
{
    // The offsets are numbered from 1, as in H1 to H11, and are set one after the other on a copy
    // of the good image.
    struct Case {
        const char *what;
        std::vector<std::pair<int, int32_t>> header; // (i, Hi) changed from BallAndCall
    };
    // The image is 50 bytes long. In the first and last cases every section is empty, so only the
    // place of H1 is wrong: 40 is below the header's 44 bytes, 2000 is past the end. The extreme
    // offsets lie 2^32 - 1 apart, which a 32-bit subtraction cannot hold.
    const Case cases[] = {
        {"first section inside the header", {{1, 40}}},
        {"end before start", {{4, 50}, {5, 44}}},
        {"negative start", {{4, -300}}},
        {"extreme offsets", {{4, INT32_MIN}, {5, INT32_MAX}}},
        {"first section past the file's end", {{1, 2000}, {2, 2000}, {3, 2000}, {4, 2000}, {5, 2000}}},
    };
    for (const Case &c : cases) {
        ImageBuilder image = ballAndCall();
        for (const auto &[i, offset] : c.header)
            image.setHeader(i, offset);
        // Sections after a changed one keep ending where it ends.
        const int last = c.header.back().first;
        // Copies the last changed value onward, so no later offset adds a fault of its own. In the
        // negative case H4 to H11 are all -300.
        for (int i = last + 1; i <= 11; ++i)
            image.setHeader(i, c.header.back().second);
        TempFile file(image.bytes);
        EXPECT_EQ(openError(file.path()), "Not a Keyspell dictionary") << c.what;
    }
}

namespace {

// The answers to `numbers` of the file `bytes`, read from the file and from
// memory: each a list of words, or the error the lookup ended with.
std::vector<std::string> answers(const std::vector<unsigned char> &bytes, const std::vector<std::string> &numbers,
                                 bool inMemory)
{
    TempFile file(bytes);
    Dictionary dict;
    dict.setPath(file.path());
    // Stands outside the try: a file that does not open fails the test and is not taken for an
    // answer.
    inMemory ? dict.openInMemory() : dict.open();
    std::vector<std::string> said;
    for (const std::string &number : numbers) {
        // One try per number, so a lookup that fails gives its message in its own place and the
        // numbers after it are still asked.
        try {
            StringList words;
            dict.lookupNumber(number, words);
            // Each word is followed by a space, so a number without words gives "" and the entries
            // of two runs can be compared directly.
            std::string joined;
            for (const std::string &word : words)
                joined += word + " ";
            said.push_back(joined);
        } catch (const InOutError &e) {
            said.push_back(describeError(e.error()));
        }
    }
    return said;
}

// The 64-word dictionary with each offset from H`from` on moved by `by`,
// `spare` bytes put at that place.
std::vector<unsigned char> withSpareBytes(const std::vector<unsigned char> &sound, int from, int by)
{
    // Works on classic files only: the offsets are read from byte 0, Hi at 4 * (i - 1), low byte
    // first.
    std::vector<unsigned char> bytes = sound;
    int32_t at = 0;
    for (int b = 0; b < 4; ++b)
        at |= static_cast<int32_t>(bytes[4 * (from - 1) + b]) << (8 * b);
    // The bytes go in at or after the end of the header, so the offsets rewritten below are still
    // at their old positions.
    bytes.insert(bytes.begin() + at, static_cast<size_t>(by), 0xEE);
    // Offsets before `from` stay. With from = 5 and by = 2, H4 is unchanged and H5 grows by 2, so
    // section 4 ends in 2 bytes that make no whole record.
    for (int i = from; i <= 11; ++i) {
        int32_t offset = 0;
        for (int b = 0; b < 4; ++b)
            offset |= static_cast<int32_t>(bytes[4 * (i - 1) + b]) << (8 * b);
        offset += by;
        for (int b = 0; b < 4; ++b)
            bytes[4 * (i - 1) + b] = static_cast<unsigned char>(offset >> (8 * b));
    }
    return bytes;
}

} // namespace

TEST(DictionaryFormat, TheReaderGoesByTheOffsetsAlone)
{
    std::ifstream in(KEYSPELL_FIXTURE_DICT, std::ios::binary);
    const std::vector<unsigned char> sound{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A fixture that cannot be read gives an empty vector; the test must stop here, before header
    // bytes are indexed.
    ASSERT_GT(sound.size(), 44u);
    const std::vector<std::string> numbers = {"2", "2255", "4355696753", "43556", "96753", "8378", "22"};
    // The unchanged file read from disk is the yardstick for both ways of reading the changed
    // ones.
    const std::vector<std::string> expected = answers(sound, numbers, false);
    ASSERT_NE(expected[1], ""); // 2255 has words here

    // Four spare bytes after the header: every offset moved by four.
    // Three spare bytes at the end of section 10: H11 moved, ignored.
    // Spare bytes inside: after section 4, two of them (not a whole record;
    // a whole one of them would be a damaged record).
    for (const auto &[what, bytes] : {std::make_pair("after the header", withSpareBytes(sound, 1, 4)),
                                      std::make_pair("after section 10", withSpareBytes(sound, 11, 3)),
                                      std::make_pair("after section 4", withSpareBytes(sound, 5, 2))}) {
        EXPECT_EQ(answers(bytes, numbers, false), expected) << what;
        EXPECT_EQ(answers(bytes, numbers, true), expected) << what;
    }
}

TEST(DictionaryFormat, AFileCutShortAnswersWhatItHolds)
{
    std::ifstream in(KEYSPELL_FIXTURE_DICT, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Bytes 36 to 39 hold H10, the start of section 10.
    int32_t tenStart = 0;
    for (int b = 0; b < 4; ++b)
        tenStart |= static_cast<int32_t>(bytes[4 * 9 + b]) << (8 * b);
    const std::vector<std::string> shortNumbers = {"2255", "43556", "22"};
    const std::vector<std::string> whole = answers(bytes, shortNumbers, false);
    bytes.resize(static_cast<size_t>(tenStart) + 3); // section 10 cut inside its first record
    // The cut does not keep the file from opening, in memory either. Sections before the cut
    // answer as before, and only a lookup in section 10 reports the missing bytes.
    for (const bool inMemory : {false, true}) {
        EXPECT_EQ(answers(bytes, shortNumbers, inMemory), whole) << inMemory;
        EXPECT_EQ(answers(bytes, {"4355696753"}, inMemory), std::vector<std::string>{"Read beyond end of file"})
            << inMemory;
    }
}

TEST(DictionaryErrors, ALookupThatReadsADamagedRecordSaysWhereRatherThanAnswer)
{
    // Section 4 holds 2255 BALL, 2255 CALL, 4663 GOOD, 4663 HOME, 9675 WORK;
    // section 10 BASKETBALL. Each case overwrites GOOD's record (record 2) or
    // BASKETBALL's tenth digit.
    const std::vector<unsigned char> sound = buildDictionaryImage(
        {"BALL", "CALL", "GOOD", "HOME", "WORK", "BASKETBALL"});
    // Records count from 0 and take 3 bytes in section 4, so record 2 starts at 44 + 6 = 50.
    const size_t good = 44 + 2 * 3;
    // The last record ends with the tenth digit in one byte and the index in two, as the largest
    // index for ten letters is 3^10 - 1 = 59048.
    const size_t tenth = sound.size() - 3;
    const std::string inFour = " is damaged at record 2 of section 4";
    // The bytes overwrite the image from `at`; `said` is the message after the file's path. 81 is
    // one more than the largest index of four letters, 80. The six zeros wipe out records 2 and 3,
    // and the lower one must be named.
    const struct {
        const char *what;
        size_t at;
        std::vector<unsigned char> bytes;
        std::string number, said;
    } cases[] = {
        {"a digit without letters", good, {0xDF, 0x0F}, "4663", inFour}, // 4063
        {"a key of five digits", good, {0x87, 0x58}, "4663", inFour},    // 22663
        {"a choice index of 3^4", good + 2, {81}, "4663", inFour},
        {"zeros", good, {0, 0, 0, 0, 0, 0}, "4663", inFour},
        {"a tenth digit of 12", tenth, {12}, "2275382255", " is damaged at record 0 of section 10"},
    };
    for (const auto &c : cases) {
        std::vector<unsigned char> bytes = sound;
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<long>(c.at));
        TempFile file(bytes);
        for (const bool inMemory : {false, true}) {
            Dictionary dict;
            dict.setPath(file.path());
            inMemory ? dict.openInMemory() : dict.open();
            StringList words;
            try {
                dict.lookupNumber(c.number, words);
                ADD_FAILURE() << c.what << ": answered " << words.size() << " words" << (inMemory ? " in memory" : "");
            } catch (const DamagedDictionary &e) {
                EXPECT_EQ(describeError(e.error()), "The dictionary " + file.path() + c.said) << c.what << inMemory;
            }
            // A lookup that reads none of it still answers.
            EXPECT_EQ(lookup(dict, c.number == "4663" ? "2275382255" : "2255"),
                      c.number == "4663" ? StringList{"BASKETBALL"} : (StringList{"BALL", "CALL"}));
        }
    }
}

TEST(DictionaryErrors, EachReaderTellsTheOtherKeypadsFilesApart)
{
    const std::vector<unsigned char> modern = buildDictionaryImage({"QUIZ", "CALL"}, KeypadKind::Modern);
    const auto size = static_cast<int64_t>(modern.size());
    // Read as a classic header, the magic makes H1 far from 44.
    EXPECT_EQ(keypadOfHeader(modern.data(), size), KeypadKind::Modern);
    // Without its keypad the header is read from byte 0, and the first four letters of the magic
    // become H1.
    EXPECT_NE(parseHeader(modern.data())[0], HeaderBytes);
    EXPECT_NE(headerFault(parseHeader(modern.data()), size), "");
    EXPECT_EQ(headerFault(parseHeader(modern.data(), KeypadKind::Modern), size, KeypadKind::Modern), "");
    const std::vector<unsigned char> classic = buildDictionaryImage({"CALL"});
    EXPECT_EQ(keypadOfHeader(classic.data(), static_cast<int64_t>(classic.size())), KeypadKind::Classic);
    EXPECT_NE(headerFault(parseHeader(classic.data()), static_cast<int64_t>(classic.size()), KeypadKind::Modern), "");

    struct Case {
        const char *what;
        std::vector<unsigned char> bytes;
    };
    std::vector<unsigned char> magicOnly(ModernMagic, ModernMagic + 16);
    // 44 bytes is enough for a classic header, but a modern one needs 60, so the length must be
    // checked against the keypad the magic names.
    magicOnly.resize(HeaderBytes, 0); // as long as a classic header, shorter than a modern one
    // 50 bytes hold the magic and 34 of the 44 bytes of offsets.
    std::vector<unsigned char> cutHeader(modern.begin(), modern.begin() + 50);
    std::vector<unsigned char> classicOffsets(modern);
    // Byte 16 is the low byte of H1. As 60 fits in one byte, changing it alone makes H1 44, inside
    // the 60-byte header.
    classicOffsets[16] = 44; // H1 as a classic file has it, after the magic
    std::vector<unsigned char> otherMagic(modern);
    // Turns the E of E.161 into an F: a magic that is nearly right must not count as right.
    otherMagic[9] = 'F';
    std::vector<unsigned char> classicRecords(ModernMagic, ModernMagic + 16);
    // Section 4 is 64 - 60 = 4 bytes long, and a modern record of four digits has 3, so the length
    // is no multiple of the record size.
    const int32_t offsets[] = {60, 60, 60, 60, 64, 64, 64, 64, 64, 64, 64}; // one 4-byte record of 4 digits
    for (const int32_t offset : offsets)
        for (int b = 0; b < 4; ++b)
            classicRecords.push_back(static_cast<unsigned char>(offset >> (8 * b)));
    classicRecords.insert(classicRecords.end(), {0xCF, 0x08, 74, 0});
    const Case cases[] = {
        {"the magic and a part header", magicOnly},
        {"a header cut short", cutHeader},
        {"H1 = 44 after the magic", classicOffsets},
        {"another magic", otherMagic},
    };
    // Records of the classic size leave spare bytes, which the reader skips;
    // the builder's rules, which check holds a file to, refuse them.
    EXPECT_NE(headerFault(parseHeader(classicRecords.data(), KeypadKind::Modern),
                          static_cast<int64_t>(classicRecords.size()), KeypadKind::Modern),
              "");
    for (const Case &c : cases) {
        TempFile file(c.bytes);
        EXPECT_EQ(openError(file.path()), "Not a Keyspell dictionary") << c.what;
    }
}

TEST(DictionaryErrors, OnlyRegularFilesAreRead)
{
    // An endless device: a reader that went by the bytes alone would get as many as it asked for.
    EXPECT_EQ(openError("/dev/zero"), "Not a Keyspell dictionary");
    EXPECT_EQ(openError("/proc/self/exe"), "Not a Keyspell dictionary"); // a program
    TempFile text(std::vector<unsigned char>(2000, 'x'));                // text of any length
    // Four letters x read as an offset are 0x78787878, far past the 2000 bytes of the file.
    EXPECT_EQ(openError(text.path()), "Not a Keyspell dictionary");
    TempFolder folder;
    // A plain open of a FIFO for reading blocks until someone opens it for writing. Nobody does
    // here, so a reader that waited would hang the test.
    const std::string fifo = folder.path() + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(openError(fifo), "Not a Keyspell dictionary"); // without waiting for a writer
}

TEST(DictionaryErrors, AFileCutShortAfterOpeningFailsItsLookups)
{
    TempFile file(buildDictionaryImage({"BALL", "CALL", "HELLO"}));
    Dictionary dict;
    dict.setPath(file.path());
    dict.open();
    // 47 bytes keep the header and the record of BALL. Section 5 starts at 44 + 6 = 50 and is
    // gone, while the header read at open still points to it. The truncation works on the same
    // inode, so the open dictionary sees it.
    ASSERT_EQ(::truncate(file.path().c_str(), 47), 0);
    StringList words;
    EXPECT_THROW(dict.lookupNumber("43556", words), InOutError);
    // A failed lookup must not leave part of an answer in the caller's list.
    EXPECT_TRUE(words.empty());
}

TEST(DictionaryFormat, EveryDictionaryTheBuilderWritesOpens)
{
    for (const KeypadKind keypad : {KeypadKind::Classic, KeypadKind::Modern}) {
        // The generator starts again from the same seed for each keypad, so a failing n can be
        // reproduced.
        std::mt19937 random(7);
        for (int n = 0; n < 50; ++n) {
            // The sizes run from 0 to 343 in steps of 7, so the dictionary without a word is among
            // them.
            const StringList words = randomWords(random, n * 7, 1, 10, keypad);
            const std::vector<unsigned char> image = buildDictionaryImage(words, keypad);
            const auto size = static_cast<int64_t>(image.size());
            EXPECT_EQ(keypadOfHeader(image.data(), size), keypad) << n;
            // headerFault holds the image to the builder's stricter rules; the open below shows
            // that the reader accepts it as well.
            EXPECT_EQ(headerFault(parseHeader(image.data(), keypad), size, keypad), "") << n;
            TempFile file(image);
            EXPECT_EQ(openError(file.path()), "") << n;
        }
    }
}

class DictionaryInMemory : public ::testing::TestWithParam<KeypadKind> {};

INSTANTIATE_TEST_SUITE_P(Keypads, DictionaryInMemory, ::testing::Values(KeypadKind::Classic, KeypadKind::Modern),
                         [](const auto &keypad) { return keypad.param == KeypadKind::Modern ? "Modern" : "Classic"; });

TEST_P(DictionaryInMemory, AnswersAsTheFileDoesAndReadsItNoMore)
{
    const KeypadKind keypad = GetParam();
    // Hides the namespace's function of the same name and fixes the keypad. A call that left the
    // keypad out would silently use the classic one.
    const auto numberOfWord = [keypad](const std::string &word) { return keyspell::numberOfWord(word, keypad); };
    std::mt19937 random(11);
    const StringList words = randomWords(random, 3000, 1, 10, keypad);
    TempFile file(buildDictionaryImage(words, keypad));
    Dictionary onDisk, inMemory;
    onDisk.setPath(file.path());
    inMemory.setPath(file.path());
    onDisk.open();
    inMemory.openInMemory();
    EXPECT_EQ(inMemory.header(), onDisk.header());

    // Every head of numbers spelt by stored words and of random numbers.
    std::vector<std::string> numbers;
    // Digits are added behind the word's own number, so its heads run from the first digit,
    // through the whole word, to numbers that go beyond it.
    for (size_t i = 0; i < 200; ++i)
        numbers.push_back(numberOfWord(words[i * 7 % words.size()]) + "2345678923");
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 200; ++i) {
        std::string number;
        for (int d = 0; d < 10; ++d)
            number += static_cast<char>('0' + digit(random));
        numbers.push_back(number);
    }
    size_t found = 0;
    for (const std::string &number : numbers) {
        // A one-letter word gives 11 digits here, so numbers too long for any section are asked
        // too, and both readers must refuse them alike.
        for (size_t length = 1; length <= 11 && length <= number.size(); ++length) {
            const std::string head = number.substr(0, length);
            StringList fromDisk = {"KEEP"}, fromMemory = {"KEEP"};
            const bool answer = onDisk.lookupNumber(head, fromDisk);
            EXPECT_EQ(inMemory.lookupNumber(head, fromMemory), answer) << head;
            EXPECT_EQ(fromMemory, fromDisk) << head;
            found += answer;
        }
    }
    // Two readers that found nothing would also agree, so this makes sure that many of the
    // questions had an answer.
    EXPECT_GT(found, 200u);

    // The file is gone: the words are still there, until the dictionary closes.
    StringList before;
    inMemory.lookupNumber(numberOfWord(words[0]), before);
    // Empties the file in place, so any read the dictionary still made of it would fail or come
    // back short.
    ASSERT_EQ(::truncate(file.path().c_str(), 0), 0);
    StringList after;
    inMemory.lookupNumber(numberOfWord(words[0]), after);
    EXPECT_EQ(after, before);
    inMemory.close();
    EXPECT_FALSE(inMemory.lookupNumber(numberOfWord(words[0]), after));
    // Shows that the file was really empty all along: loading it again fails, so the words above
    // came from memory.
    EXPECT_THROW(inMemory.openInMemory(), InOutError);
}

TEST_P(DictionaryInMemory, TheLengthsAheadAreNeverMissedAndSharpenOverALongRun)
{
    const KeypadKind keypad = GetParam();
    std::mt19937 random(31);
    const StringList words = randomWords(random, 3000, 1, 10, keypad);
    // The reference the answers are held to. For a 4-letter word under 2255 the set at index 4
    // gets 2, 22, 225 and 2255.
    std::set<std::string> beginnings[MaxDigits + 1]; // by a word's length: every beginning of its number
    for (const std::string &word : words) {
        const std::string number = numberOfWord(word, keypad);
        for (size_t i = 1; i <= number.size(); ++i)
            beginnings[number.size()].insert(number.substr(0, i));
    }
    TempFile file(buildDictionaryImage(words, keypad));
    Dictionary dict;
    dict.setPath(file.path());
    dict.openInMemory();

    // Digits mostly with letters, some 0 and 1; asked for long enough for the finer table.
    std::uniform_int_distribution<int> digit(0, 9), length(1, 10);
    size_t ruledOut = 0;
    for (int round = 0; round < 40000; ++round) {
        std::string digits;
        // Nine digits in ten come from 2 to 9, the rest are 0 or 1.
        for (int i = length(random); i > 0; --i)
            digits += static_cast<char>('0' + (digit(random) < 9 ? 2 + digit(random) % 8 : digit(random) % 2));
        // Bit k of the answer stands for words of k letters, so bits 1 to 10 are read and bit 0 is
        // unused.
        const uint32_t lengths = dict.lengthsFrom(digits);
        const bool late = round >= 30000;
        const bool lettersOnly = digits.find_first_of("01") == std::string::npos;
        for (size_t k = 1; k <= MaxDigits; ++k) {
            // A word shorter than the digits must match its whole number, a longer one need only
            // begin with all of them: for 2255, length 3 looks up 225 and length 6 looks up 2255.
            const bool some = beginnings[k].count(digits.substr(0, std::min(k, digits.size()))) > 0;
            const bool answered = lengths >> k & 1;
            // The answer may err in one direction only. A length reported without a word costs a
            // needless lookup; a word whose length is left out would be lost.
            ASSERT_TRUE(!some || answered) << digits << " length " << k;
            // Late in the run, exact for the words the first six digits hold.
            if (late && lettersOnly && digits.size() >= 6 && k <= 6) {
                ASSERT_EQ(answered, some) << digits << " length " << k;
            }
            ruledOut += !answered;
        }
    }
    // 40000 rounds ask about 400000 lengths. An answer with every bit set would pass the check
    // above, so at least a quarter must be ruled out.
    EXPECT_GT(ruledOut, 100000u);
    // The mask 2 is bit 1, the words of one letter.
    EXPECT_EQ(dict.lengthsFrom("1") & 2, 0u); // no word has a digit without letters
}
