// The command-line tools' parts: the word-list filter, number input, file checks,
// bounded reading and checked writing.

#include "cli_support.h"
#include "dict_inspect.h"
#include "dict_writer.h"
#include "inout_error.h"
#include "latin_letters.h"
#include "line_reader.h"
#include "number_input.h"
#include "output_buffer.h"
#include "temp_file.h"
#include "word_filter.h"
#include "word_list.h"

#include <fcntl.h>
#include <fstream>
#include "error_description.h"

#include <gtest/gtest.h>
#include <unistd.h>

using namespace keyspell;

// Exercises the tools' input and output parts one by one, mostly from tables: a row holds an input
// and the answer expected, and a loop runs the rows through the part. Where a part keeps state, as
// the word filter does, one object serves all rows, so their order matters. The dictionary checks
// build a sound image, alter a byte or its length, and compare the fault found in memory or after
// a trip through a temporary file. Reading and writing run on real descriptors, with tiny caps and
// buffers so that limits are met after a few bytes, and with devices such as /dev/zero and
// /dev/full for input without end and failing writes.
TEST(WordFilter, KeepsOnlyUsableWordsAndCountsWhy)
{
    struct Case {
        const char *line;
        // What take() must answer. None stands for a kept word and also for the blank last row,
        // which is neither kept nor counted as dropped.
        DropReason reason;
    };
    // The rows depend on those before them: "call" is a duplicate only because "  call \r" was
    // kept first, its blanks and carriage return trimmed, and "cafe" only because "café" folds to
    // the same letters.
    const Case cases[] = {
        {"  call \r", DropReason::None},
        {"call", DropReason::Duplicate},
        {"Boston", DropReason::Capital},
        {"NASA", DropReason::Capital},
        {"can't", DropReason::NotLetters},
        {"d\xC3\xA9j\xC3\xA0 vu", DropReason::NotLetters},
        {"\xE2\x82\xACuro", DropReason::NotLetters}, // the euro sign
        {"abcdefghijk", DropReason::TooLong},
        {"basketball", DropReason::None},
        {"wei\xC3\x9F"
         "w\xC3\xBCrste",
         DropReason::TooLong}, // ten letters, eleven folded
        {"caf\xC3\xA9", DropReason::None},
        {"cafe", DropReason::Duplicate},
        {"\xC3\x89"
         "cole",
         DropReason::Capital},
        {"stra\xC3\x9F"
         "e",
         DropReason::None},
        {"qu\xC3\xAA"
         "te",
         DropReason::QOrZ},
        {"quiz", DropReason::QOrZ},
        {"\xC3\xB1", DropReason::OneLetter},
        {"b", DropReason::OneLetter},
        {"a", DropReason::None},
        {"km", DropReason::NoVowel},
        {"gym", DropReason::None},
        {"", DropReason::None},
    };
    WordFilter filter(false);
    for (const Case &c : cases)
        EXPECT_EQ(filter.take(c.line), c.reason) << c.line;
    // Kept words come out folded, in capitals and in the order they were taken, not sorted.
    EXPECT_EQ(filter.words(), (std::vector<std::string>{"CALL", "BASKETBALL", "CAFE", "STRASSE", "A", "GYM"}));
    EXPECT_EQ(filter.dropped(DropReason::Capital), 3u);
    EXPECT_EQ(filter.dropped(DropReason::TooLong), 2u);
    // Duplicates count as dropped too: 2 duplicates, 3 capitals, 3 not letters, 2 too long, 2 with
    // Q or Z, 2 single letters and 1 without a vowel make 15.
    EXPECT_EQ(filter.droppedTotal(), 15u);

    // With true, capitals are no reason to drop a word. Words are still compared without regard to
    // case, so "boston" repeats "Boston".
    WordFilter keeping(true);
    EXPECT_EQ(keeping.take("Boston"), DropReason::None);
    EXPECT_EQ(keeping.take("boston"), DropReason::Duplicate);
    EXPECT_EQ(keeping.take("NASA"), DropReason::None);
    EXPECT_EQ(keeping.take("\xC3\x89"
                           "COLE"),
              DropReason::None);
    EXPECT_EQ(keeping.words().back(), "ECOLE");

    // The modern keypad has Q and Z; every other rule holds for it as well.
    WordFilter modern(false, KeypadKind::Modern);
    // The same rows serve again: a row refused for Q or Z must now be kept, and the others must
    // give the same reason as before.
    for (const Case &c : cases)
        EXPECT_EQ(modern.take(c.line), c.reason == DropReason::QOrZ ? DropReason::None : c.reason) << c.line;
    // QUETE and QUIZ stand where their rows stand, between STRASSE and A.
    EXPECT_EQ(modern.words(),
              (std::vector<std::string>{"CALL", "BASKETBALL", "CAFE", "STRASSE", "QUETE", "QUIZ", "A", "GYM"}));
}

// Duplicates are told apart among tens of thousands of words, also words that
// one letter more or a shift of letters would make equal when packed.
TEST(WordFilter, FindsEveryDuplicateAmongManyWords)
{
    std::vector<std::string> words;
    // Each number gives a different word: an A, then the number's base-26 digits as letters,
    // lowest first. 0 gives "A", 1 gives "AB", and 26 gives "AAB". The highest digit is not zero,
    // so no two numbers share a spelling. The leading A also supplies the vowel the filter asks
    // for.
    for (int n = 0; n < 30000; ++n) {
        std::string word = "A";
        for (int rest = n; rest > 0; rest /= 26)
            word += static_cast<char>('A' + rest % 26);
        words.push_back(word);
    }
    // The numbers below 30000 have at most four base-26 digits, so the words above have at most
    // five letters. These have six to ten and cannot repeat one of them, which the first pass
    // relies on.
    words.insert(words.end(), {"AZZZZZ", "ZAZZZZ", "ZZZZZA", "AZZZZZZZZZ", "AZZZZZZZZ", "BBBBBBBBBA"});
    // The modern keypad is needed because many of the words contain Q or Z, which the classic one
    // would drop.
    WordFilter filter(true, KeypadKind::Modern); // keeping capitals: the words as they are
    for (const std::string &word : words)
        EXPECT_EQ(filter.take(word), DropReason::None) << word;
    // The second pass starts only when all words are stored, so each one must be found again among
    // the full set, the earliest included.
    for (const std::string &word : words)
        EXPECT_EQ(filter.take(word), DropReason::Duplicate) << word;
    // The refused second pass must leave the kept words and their order untouched.
    EXPECT_EQ(filter.words(), words);
}

TEST(LatinLetters, FoldToTheirBaseLettersInTheirCase)
{
    struct Case {
        const char *text;
        const char *folded;
    };
    // Besides the letters that fold, the rows hold text that must come back byte for byte: signs,
    // other scripts, three-byte characters and broken UTF-8. After a broken lead byte, folding
    // goes on with the next byte, so a sound letter right behind it still folds.
    const Case cases[] = {
        {"caf\xC3\xA9", "cafe"}, // é
        {"\xC3\x89"
         "cole",
         "Ecole"}, // É
        {"Stra\xC3\x9F"
         "e",
         "Strasse"},                // ß
        {"\xC5\x93uvre", "oeuvre"}, // œ
        {"\xC5\x92"
         "UVRE",
         "OEUVRE"},                                   // Œ
        {"\xC3\x86r\xC3\xB8", "AEro"},                // Æ ø
        {"ni\xC3\xB1o", "nino"},                      // ñ
        {"na\xC3\xAFve", "naive"},                    // ï
        {"\xC3\xA4\xC3\xA5\xC3\xA7\xC3\xBF", "aacy"}, // ä å ç ÿ
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "Lodz"},                        // Ł ó ź
        {"\xC4\xB0stanbul", "Istanbul"}, // İ
        {"\xC3\x9E"
         "ing",
         "THing"},                            // Þ
        {"\xC5\xBF", "s"},                    // long s
        {"cafe\xCC\x81", "cafe"},             // e and a combining acute accent
        {"d\xC3\xA9j\xC3\xA0 vu", "deja vu"}, // the space stays
        {"2\xC3\x97"
         "3",
         "2\xC3\x97"
         "3"},                                    // ×, a sign
        {"\xC2\xB5m", "\xC2\xB5m"},               // µ, outside the folded letters
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},         // €, three bytes
        {"\xD0\x94\xD0\xB0", "\xD0\x94\xD0\xB0"}, // Cyrillic
        {"caf\xC3", "caf\xC3"},                   // cut short
        {"\xC3(\xA9", "\xC3(\xA9"},               // no sequence
        {"\xC3\xC3\xA9",
         "\xC3"
         "e"}, // a lone lead byte, then é
        {"plain ASCII", "plain ASCII"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(foldLatinLetters(c.text), c.folded) << c.text;

    // Every letter of the two blocks folds to one or two letters A to Z; the
    // signs × and ÷ and the apostrophe of U+0149 are no letters.
    for (char32_t code = 0x00C0; code <= 0x017F; ++code) {
        // Encodes the code point as two UTF-8 bytes: the top bits go into the lead byte, the low
        // six into the second. U+00E9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9. The range
        // needs only the lead bytes 0xC3 to 0xC5.
        const std::string utf8{static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
        const std::string folded = foldLatinLetters(utf8);
        // The length alone would not do: a sign left unfolded is also two bytes long, so the
        // characters must be looked at as well.
        const bool letters = !folded.empty() && folded.size() <= 2 &&
                             folded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") ==
                                 std::string::npos;
        EXPECT_EQ(letters, code != 0x00D7 && code != 0x00F7 && code != 0x0149) << std::hex << "U+" << code;
    }
}

TEST(NumberInput, TypedAsOnThePhone)
{
    struct Case {
        const char *text;
        // The digits the text spells, even when there are too many of them to dial; the loop below
        // tells the two apart.
        const char *digits; // nullptr: refused
    };
    // Separators are skipped and a plus sign is taken only in front. "800.CALL.NOW" gives 800,
    // 2255 and 669, just ten digits; a 1 before it makes eleven and is refused.
    const Case cases[] = {
        {"2255", "2255"},
        {"call", "2255"},
        {"+1 (800) 555-0199", "18005550199"}, // eleven digits: refused below
        {"800.CALL.NOW", "8002255669"},
        {"  +49 30 1234", "49301234"},
        {"1-800-CALL-NOW", nullptr},
        {"QUIZ", nullptr},
        {"12+3", nullptr},
        {"22#", nullptr},
        {"", nullptr},
        {"- ()", nullptr},
        {"caf\xC3\xA9", nullptr},
    };
    for (const Case &c : cases) {
        std::string digits;
        Error error;
        const bool ok = parsePhoneNumber(c.text, digits, error);
        // Ten digits is the most a number may have, so a row with more is expected to fail
        // although its digits are listed.
        if (c.digits && std::string(c.digits).size() <= 10) {
            EXPECT_TRUE(ok) << c.text << ": " << describeError(error);
            EXPECT_EQ(digits, c.digits);
        } else {
            EXPECT_FALSE(ok) << c.text;
            // A refusal must also say why: the error code has to be set, not just false returned.
            EXPECT_NE(error.code, ErrorCode::None);
        }
    }
}

TEST(NumberInput, QAndZDialSevenAndNineOnTheModernKeypad)
{
    const struct {
        const char *text, *classic, *modern; // nullptr: refused
    } cases[] = {
        {"QUIZ", nullptr, "7849"}, {"zoo", nullptr, "966"},         {"555-ZOO", nullptr, "555966"},
        {"call", "2255", "2255"},  {"prs wxy", "777999", "777999"}, {"Q#", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        // A text without Q and Z must give the same digits on both keypads, and "Q#" stays refused
        // on both because of its "#".
        for (const KeypadKind keypad : {KeypadKind::Classic, KeypadKind::Modern}) {
            const char *expected = keypad == KeypadKind::Modern ? c.modern : c.classic;
            std::string digits;
            Error error;
            EXPECT_EQ(parsePhoneNumber(c.text, digits, error, keypad), expected != nullptr)
                << c.text << describeError(error);
            if (expected) {
                EXPECT_EQ(digits, expected) << c.text;
            }
        }
    }
    std::string digits;
    Error error;
    // Called without a keypad, the parser must behave as for the classic one, and its message must
    // name the letters that are missing.
    parsePhoneNumber("QUIZ", digits, error);
    EXPECT_NE(describeError(error).find("no Q and no Z"), std::string::npos) << describeError(error);
}

namespace {

// One byte of a sound dictionary changed, and the fault check must name.
struct FaultCase {
    const char *what;
    // Offset from the start of the image. It is used without a bounds check, so it has to lie
    // inside the image.
    size_t at;
    unsigned char value;
    // A part of the message is enough, except that an empty text asks for no fault at all.
    const char *fault; // "" when the file stays sound
};

// Applies each case to a fresh copy of the sound image, so that a fault cannot come from an
// earlier case's change.
void expectFaults(const std::vector<unsigned char> &sound, std::initializer_list<FaultCase> cases)
{
    for (const FaultCase &c : cases) {
        std::vector<unsigned char> image = sound;
        image[c.at] = c.value;
        const std::string fault = findDictionaryFault(image);
        if (*c.fault == '\0')
            EXPECT_EQ(fault, "") << c.what;
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
    }
}

} // namespace

TEST(DictionaryCheck, FindsTheFirstFault)
{
    // The builder sorts: BALL and CALL share the number 2255 and are told apart by their choice
    // index. The index has one base-3 digit per key, the first key lowest: BALL picks 1, 0, 2, 2,
    // which is 1 + 0 + 18 + 54 = 73, and CALL has 74.
    const std::vector<unsigned char> sound = buildDictionaryImage({"CALL", "BALL", "HELLO", "BASKETBALL"});
    EXPECT_EQ(findDictionaryFault(sound), "");

    // Section 4 (BALL and CALL, 3-byte records) starts at byte 44, section 5 at
    // 50, section 10 (BASKETBALL: key, tenth digit, index) at 54.
    expectFaults(
        sound,
        {
            {"key out of order", 44, 0xD0, "out of order"},
            {"choice index too large", 46, 81, "choice index 81"},
            {"digit without letters", 44, 0x9D, "0 or 1"}, // key 0x089D = 2205
            {"header past the end", 40, 0xFF, "past the file's end"},
            {"section ends before it starts", 12, 60, "ends before it starts"},
            {"first section not right after the header", 0, 46, "H1 = 46"},
            {"part of a record", 16, 49, "not a whole number of 3-byte records"},
            {"tenth digit that is no digit", 58, 15, "tenth digit 15 is not a digit"}, // read as 5, it looked sound
            {"word stored twice", 49, 73, "2255 stores the word BALL again"},          // CALL's index made BALL's
        });
    EXPECT_NE(findDictionaryFault({1, 2, 3}).find("shorter"), std::string::npos);
}

TEST(DictionaryCheck, FindsTheFirstFaultOfAModernDictionary)
{
    // After the 16-byte magic and the offsets: section 3 (ZOO, 3-byte records)
    // at byte 60, section 4 (CALL, QUIZ) at 63.
    const std::vector<unsigned char> sound = buildDictionaryImage({"QUIZ", "CALL", "ZOO"}, KeypadKind::Modern);
    // The offsets below are counted by hand for this layout: 60 bytes of header and three 3-byte
    // records. With another size they would hit the wrong bytes, so the test stops here.
    ASSERT_EQ(sound.size(), 69u);
    EXPECT_EQ(findDictionaryFault(sound), "");
    // An index here has base-4 digits, the first key lowest. CALL is 2 + 0 + 32 + 128 = 162, so
    // 163 picks a fourth letter on key 2, which has three. QUIZ is 1 + 4 + 32 + 192 = 229, and 2
    // more moves its first pick from Q to S, a letter that key 7 does have.
    expectFaults(sound, {
                            {"choice index too large", 62, 64, "choice index 64 is not below 4^3 = 64"},
                            {"a fourth letter on a key of three", 65, 163, "picks letter 4 of key 2, which has 3"},
                            {"a fourth letter on 7 and 9 is sound", 68, 229 + 2, ""}, // SUIZ
                            {"H1 as a classic file has it", 16, 44, "H1 = 44, not right after the 60-byte header"},
                            {"records of the classic size", 28, 64, "not a whole number of 3-byte records"},
                            {"no magic: read as a classic file", 0, 'X', "not right after the 44-byte header"},
                        });
    // The magic survives the cut but the offsets do not, so the message must speak of the modern
    // header's 60 bytes, not of 44.
    const std::vector<unsigned char> cut(sound.begin(), sound.begin() + 50);
    EXPECT_EQ(findDictionaryFault(cut), "the file is shorter than its 60-byte header");

    TempFile file(sound);
    const DictionaryFile read = readDictionaryFile(file.path());
    EXPECT_EQ(read.keypad, KeypadKind::Modern);
    EXPECT_EQ(read.fault, "");
    EXPECT_EQ(read.image, sound);
    std::vector<std::string> stored;
    // Words come in file order, shorter numbers first and then by number, not in the order given
    // to the builder. The callback gets only number and index; the letters come from decoding with
    // the keypad the file was built for.
    forEachStoredWord(read.image, [&stored](const StoredWord &word) {
        stored.push_back(word.number() + " " +
                         Dictionary::decodeCombination(word.index, word.number(), KeypadKind::Modern));
    });
    EXPECT_EQ(stored, (std::vector<std::string>{"966 ZOO", "2255 CALL", "7849 QUIZ"}));
    TempFile cutFile(cut);
    EXPECT_EQ(readDictionaryFile(cutFile.path()).fault, "the file is shorter than its 60-byte header");
}

TEST(DictionaryCheck, ReadsOnlyRegularFilesAndOnlyWhatTheHeaderClaims)
{
    // A device has no end to read up to, so it must be refused before its contents are read.
    EXPECT_THROW(readDictionaryFile("/dev/zero"), InOutError);
    EXPECT_THROW(readDictionaryFile("/nonexistent"), InOutError);

    // Bytes after the sections are no part of the dictionary.
    std::vector<unsigned char> image = buildDictionaryImage({"CALL", "BALL"});
    const size_t sections = image.size();
    // The last header offset says where the sections end. The reader must stop there and neither
    // keep the 1000 extra bytes nor call them a fault.
    image.resize(sections + 1000, 0xAB);
    TempFile trailing(image);
    const DictionaryFile sound = readDictionaryFile(trailing.path());
    EXPECT_EQ(sound.fault, "");
    EXPECT_EQ(sound.image.size(), sections);

    // A header that claims more than the file holds: only the header is read.
    image.resize(sections);
    // Low byte of the last offset: the sections now claim to end at 127, while the file has 44 + 2
    // * 3 = 50 bytes.
    image[40] = 0x7F;
    TempFile claiming(image);
    const DictionaryFile faulty = readDictionaryFile(claiming.path());
    EXPECT_NE(faulty.fault.find("past the file's end"), std::string::npos) << faulty.fault;
    EXPECT_EQ(faulty.image.size(), 44u);

    TempFile tiny({1, 2, 3});
    EXPECT_NE(readDictionaryFile(tiny.path()).fault.find("shorter"), std::string::npos);
}

namespace {

// Takes a std::string and copies by its length, so NUL bytes inside the text reach the file.
std::vector<unsigned char> bytes(const std::string &text) { return {text.begin(), text.end()}; }

struct ReadLine {
    LineReader::Status status;
    std::string line;
    bool operator==(const ReadLine &other) const { return status == other.status && line == other.line; }
};

// Collects what the reader returns until End. Binary is kept as the last entry and reading stops
// there, so a caller sees nothing of the text behind it.
std::vector<ReadLine> readAll(const std::string &text, size_t cap)
{
    TempFile file(bytes(text));
    const int fd = ::open(file.path().c_str(), O_RDONLY);
    LineReader reader(fd, cap);
    std::vector<ReadLine> lines;
    // One string serves all calls. The rows expect an empty text with TooLong, so the reader has
    // to clear what the line before left in it.
    std::string line;
    for (LineReader::Status status; (status = reader.next(line)) != LineReader::End;) {
        lines.push_back({status, line});
        if (status == LineReader::Binary)
            break;
    }
    ::close(fd);
    return lines;
}

} // namespace

TEST(LineReader, CapsLinesAndStopsAtBinary)
{
    using S = LineReader::Status;
    struct Case {
        const char *what;
        std::string text;
        std::vector<ReadLine> lines;
    };
    const std::string longLine(100000, 'x'); // longer than a read
    // Run with a cap of 5. The line end does not count towards it, so "12345" passes and "123456"
    // does not. An overlong line is reported once, however long, and the line after it is read as
    // usual.
    const Case cases[] = {
        {"LF, CR LF, blank, no final end",
         "a\nbb\r\n\nccc",
         {{S::Line, "a"}, {S::Line, "bb"}, {S::Line, ""}, {S::Line, "ccc"}}},
        {"at the cap and past it",
         "12345\n123456\r\n1234567\nok\n",
         {{S::Line, "12345"}, {S::TooLong, ""}, {S::TooLong, ""}, {S::Line, "ok"}}},
        {"far past it", longLine + "\nok", {{S::TooLong, ""}, {S::Line, "ok"}}},
        {"a NUL byte", "ok\nb" + std::string(1, '\0') + "d\nnever\n", {{S::Line, "ok"}, {S::Binary, ""}}},
        {"nothing", "", {}},
    };
    for (const Case &c : cases) {
        const std::vector<ReadLine> lines = readAll(c.text, 5);
        EXPECT_TRUE(lines == c.lines) << c.what;
    }
}

TEST(WordList, CountsOverlongLinesAndRefusesBinaryFiles)
{
    // A byte order mark in front must not spoil the first word, nor a carriage return its end. The
    // line of 300 letters is skipped and shows only in the count returned.
    TempFile list(
        bytes("\xEF\xBB\xBF"
              "call\r\n" +
              std::string(300, 'a') + "\nball\n"));
    WordFilter filter(false);
    EXPECT_EQ(readWordList(list.path(), filter), 1u);
    EXPECT_EQ(filter.words(), (std::vector<std::string>{"CALL", "BALL"}));

    WordFilter zeros(false);
    try {
        // Without a line end the input would be one endless line; the first NUL byte is what stops
        // it.
        readWordList("/dev/zero", zeros); // ends at once, in bounded memory
        FAIL() << "read /dev/zero as a word list";
    } catch (const InOutError &e) {
        EXPECT_NE(describeError(e.error()).find("NUL byte"), std::string::npos) << describeError(e.error());
    }
    EXPECT_THROW(readWordList("/nonexistent", zeros), InOutError);
}

TEST(OutputBuffer, WritesEverythingInOrderAndKeepsTheFirstError)
{
    TempFile file({});
    {
        const int fd = ::open(file.path().c_str(), O_WRONLY | O_TRUNC);
        // Eight bytes of buffer: "abc" and "-" wait in it, and the 29 bytes that follow cannot
        // fit, so the waiting bytes must go out first to keep the order.
        OutputBuffer out(fd, 8);
        out.append("abc");
        out.append('-');
        out.append("a text longer than the buffer");
        out.append(std::string(20, 'z'));
        // Must come before the close: it sends what is still buffered and tells whether all of it
        // was written.
        EXPECT_TRUE(out.flush());
        ::close(fd);
    }
    std::ifstream in(file.path());
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, "abc-a text longer than the buffer" + std::string(20, 'z'));

    // Every write to this Linux device fails for want of space, which gives a write error on
    // demand.
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    OutputBuffer failing(full, 8);
    // These 21 bytes overflow the buffer, so the write and its failure happen inside append,
    // before any flush.
    failing.append("more than eight bytes");
    EXPECT_TRUE(failing.failed());
    // Appending after a failure is allowed, and the flush after it must still report the first
    // error.
    failing.append("and more");
    EXPECT_FALSE(failing.flush());
    EXPECT_EQ(failing.errorText(), "No space left on device");
    ::close(full);
}

// Lines written in place, as the ranked results are: what each asked room
// holds comes out whole and in order, also when the room asked is the whole
// buffer and when writing fills it to the last byte.
TEST(OutputBuffer, LinesWrittenInPlaceComeOutWholeAcrossWritesOut)
{
    TempFile file({});
    std::string expected;
    {
        const int fd = ::open(file.path().c_str(), O_WRONLY | O_TRUNC);
        OutputBuffer out(fd, 16);
        // Leaves five bytes waiting, so the first line written in place does not start at the
        // buffer's beginning.
        out.append("head;");
        expected += "head;";
        for (const size_t room : {size_t{3}, size_t{7}, size_t{16}}) {
            for (int line = 0; line < 9; ++line) {
                const std::string text = std::string(static_cast<size_t>(line) % room, 'a' + line) + ';';
                // Room is asked anew for each line, since making it may write out the buffer and
                // move the place to write to.
                char *to = out.room(text.size());
                // Stops the test before the copy could run past the buffer's end.
                ASSERT_LE(text.size(), static_cast<size_t>(out.roomEnd() - to));
                to = std::copy(text.begin(), text.end(), to);
                // The copied bytes count as output only once the buffer is told where they end.
                out.wrote(to);
                expected += text;
            }
        }
        // An ordinary append after writing in place must continue right behind the last line.
        out.append("tail");
        expected += "tail";
        EXPECT_TRUE(out.flush());
        ::close(fd);
    }
    std::ifstream in(file.path());
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, expected);
}

TEST(CommandLine, QuotesAtMostFortyCharacters)
{
    EXPECT_EQ(inQuotes("12#4"), "\"12#4\"");
    EXPECT_EQ(inQuotes(std::string(40, 'x')), "\"" + std::string(40, 'x') + "\"");
    EXPECT_EQ(inQuotes(std::string(41, 'x')), "\"" + std::string(40, 'x') + "...\"");
    // Characters, not bytes: a two-byte letter is not cut in half.
    std::string accents;
    // 41 letters of two bytes each are 82 bytes; the 40 that may stay are the first 80.
    for (int i = 0; i < 41; ++i)
        accents += "\xC3\xA9";
    EXPECT_EQ(inQuotes(accents), "\"" + accents.substr(0, 80) + "...\"");
}
