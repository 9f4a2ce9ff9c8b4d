// Text as people paste it, and as hostile testers do: labels before numbers,
// megabytes of digits, bytes that are not UTF-8, direction marks.

#include "number_in_text.h"
#include "written_number.h"

#include "error_description.h"

#include <gtest/gtest.h>

using namespace keyspell;

namespace {

// Runs tables of awkward pasted strings through the number readers and compares the digits, or the
// refusal message, with what is expected. findNumberInText searches running text for a number,
// while readWrittenNumber takes the whole string as one number, so a label such as Tel passes the
// first and is refused by the second. findIn folds either outcome into one string for the tables,
// and repeated builds the oversized inputs.
struct Found {
    bool found;
    std::string digits; // or a piece of the message
};

// On failure the digits field carries the error text, so one field serves both rows that expect a
// number and rows that expect a refusal.
Found findIn(const std::string &text)
{
    WrittenNumber number;
    Error error;
    NumberReading how;
    how.spelling = false;
    if (findNumberInText(text, how, number, error))
        return {true, number.digits()};
    return {false, describeError(error)};
}

std::string repeated(const std::string &piece, size_t times)
{
    std::string text;
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

TEST(PastedText, AWordApartBeforeTheNumberIsALabel)
{
    // Were Tel taken as letters, Tel 555 1234 would give 8355551234, a believable ten-digit
    // number. HE in HE 556 WORLD also stands apart before digits, yet its letters count, giving
    // 43, 556 and 96753; a change to the label rule has to satisfy both rows.
    const struct {
        const char *text, *digits;
    } cases[] = {
        {"Tel 555 1234", "5551234"},
        {"Call 555-1234", "5551234"},
        {"Phone: 555-1234", "5551234"},
        {"Tel.: +49 30 1234567", "49301234567"},
        {"Fax (425) 555-0199", "4255550199"},
        {"tel 555 1234", "5551234"},
        {"Call us at 1-800-FLOWERS today", "18003569377"},
        {"Call 1-800-Flowers now", "18003569377"},
        // Letters joined to the number, or alone, are the number's.
        {"1-800-FLOWERS", "18003569377"},
        {"FLOWERS", "3569377"},
        {"CALL NOW", "2255669"},
        {"555-CALL", "5552255"},
        {"1 800 FLOWERS", "18003569377"},
        // Keyspells as the lists write them read back as their numbers.
        {"HE 556 WORLD", "4355696753"},
        {"1-800 FLOWERS", "18003569377"},
        {"tel:+18003569377", "18003569377"},
    };
    for (const auto &c : cases) {
        const Found found = findIn(c.text);
        EXPECT_TRUE(found.found) << c.text << ": " << found.digits;
        EXPECT_EQ(found.digits, c.digits) << c.text;
    }
    // Given as a number, a label is refused rather than dialled.
    WrittenNumber number;
    Error error;
    EXPECT_FALSE(readWrittenNumber("Tel 555 1234", NumberReading(), number, error)) << number.digits();
    EXPECT_NE(describeError(error).find("'Tel' is a word written apart before the number"), std::string::npos)
        << describeError(error);
}

TEST(PastedText, LongTextsAreReadOnceAndRefusedWithTheReason)
{
    // Starting afresh at each of 50000 brackets would take about 1.25 billion steps. The run of
    // 30000 ones is too long for a number, yet the search goes on to 555-1234; the first two rows
    // have no later number, so the run is reported. The 15 bytes of "no number here " repeated
    // 80000 times put the last number 1,200,000 bytes in, past what is read.
    const struct {
        std::string text;
        bool found;
        const char *digits; // or a piece of the message
    } cases[] = {
        {"Tel: " + repeated("1 ", 20000), false, "run on too long for a phone number"},
        {"Call: " + repeated("1", 100000) + "FLOWERS", false, "run on too long for a phone number"},
        {repeated("(", 50000) + "x", false, "no number"},
        {repeated("+", 50000) + "x", false, "no number"},
        {repeated("1-", 30000) + " or call 555-1234", true, "5551234"},
        {repeated("no number here ", 80000) + "555-1234", false,
         "no number in its first 1 MB, and the rest was not read"},
        {repeated("word ", 1000) + "Call 555-1234", true, "5551234"},
    };
    for (const auto &c : cases) {
        const Found found = findIn(c.text);
        // Failure messages quote at most 40 bytes of the text, since one row is over a megabyte
        // long.
        EXPECT_EQ(found.found, c.found) << c.text.substr(0, 40) << ": " << found.digits;
        if (c.found)
            EXPECT_EQ(found.digits, c.digits) << c.text.substr(0, 40);
        else
            EXPECT_NE(found.digits.find(c.digits), std::string::npos) << c.text.substr(0, 40) << ": " << found.digits;
    }
}

TEST(PastedText, ANumberIsNeverLongerThanAFewDozenCharacters)
{
    // Length and digit count are separate limits: 1, 200 spaces and 2255 hold five digits but take
    // 205 bytes. The text of 100000 digits breaks both, and the digit count must be the one
    // reported.
    const struct {
        std::string text;
        const char *message;
    } cases[] = {
        {repeated("1", 100000), "has 100000 digits; at most 15"},
        {"1" + std::string(200, ' ') + "2255", "bytes long; a phone number is written in at most 120"},
        {"2255" + std::string(200, '-'), "bytes long"},
    };
    for (const auto &c : cases) {
        WrittenNumber number;
        Error error;
        EXPECT_FALSE(readWrittenNumber(c.text, NumberReading(), number, error)) << number.digits();
        EXPECT_NE(describeError(error).find(c.message), std::string::npos) << describeError(error);
    }
}

TEST(PastedText, BytesThatAreNotUtf8AreRefused)
{
    // A lenient decoder would turn C0 B0 into U+0030 and dial it as 0. EF BF BD is valid UTF-8,
    // for U+FFFD, but must be refused in the same way. Some literals are split before 555 because
    // a hex escape takes in all the hex digits that follow it.
    for (const char *text : {
             "\xC0\xB0\xC0\xB0", // '0' written too long
             "\xE0\x80\xB5"
             "555",                       // '5' in three bytes
             "555 \xED\xA0\x80 1234",     // a surrogate
             "555 \xF4\x90\x80\x80 1234", // past U+10FFFF
             "555 \xD9",                  // cut short
             "\x80"
             "5551234",               // a continuation byte alone
             "555 \xEF\xBF\xBD 1234", // what a reader of such bytes put in their place
         }) {
        // Both entry points must give the same reason; the search may not step over the bad bytes
        // to the digits beside them.
        for (const bool pasted : {false, true}) {
            WrittenNumber number;
            Error error;
            NumberReading how;
            const bool read = pasted ? findNumberInText(text, how, number, error)
                                     : readWrittenNumber(text, how, number, error);
            EXPECT_FALSE(read) << text << " read as " << number.digits();
            EXPECT_NE(describeError(error).find("not UTF-8"), std::string::npos)
                << text << ": " << describeError(error);
        }
    }
}

TEST(PastedText, DirectionMarksAroundANumberAreIgnored)
{
    // The expected results are those of the bare number: 555-1234 keeps nothing, while +44 20 and
    // 1-800- stay in front.
    const struct {
        const char *text, *kept, *spelled;
    } cases[] = {
        {"\xE2\x80\x8E"
         "555-1234"
         "\xE2\x80\x8E",
         "", "5551234"}, // LRM
        {"\xE2\x80\x8F"
         "555-1234",
         "", "5551234"}, // RLM
        {"\xE2\x81\xA6"
         "+44 20 7946 0000"
         "\xE2\x81\xA9",
         "+44 20 ", "79460000"}, // LRI ... PDI
        {"\xE2\x81\xA8"
         "1-800-FLOWERS"
         "\xE2\x81\xA9",
         "1-800-", "3569377"}, // FSI ... PDI
        {"\xD8\x9C"
         "555 1234",
         "", "5551234"}, // ALM
    };
    for (const auto &c : cases) {
        WrittenNumber number;
        Error error;
        EXPECT_TRUE(readWrittenNumber(c.text, NumberReading(), number, error))
            << c.text << ": " << describeError(error);
        EXPECT_EQ(number.keptText(), c.kept) << c.text;
        EXPECT_EQ(number.spelled, c.spelled) << c.text;
    }
}

TEST(PastedText, AccentedLettersDialTheirKeys)
{
    // ß dials as SS, two digits for one letter, so Straße is 7872, 77, 3. A combining acute adds
    // no digit.
    const struct {
        const char *text;
        KeypadKind keypad;
        const char *digits; // nullptr: refused
    } cases[] = {
        {"CAF\xC3\x89", KeypadKind::Classic, "2233"}, // É
        {"\xC3\x9C"
         "BER",
         KeypadKind::Classic, "8237"},           // Ü
        {"\xC3\x91", KeypadKind::Classic, "6"},  // Ñ
        {"\xC3\x9F", KeypadKind::Classic, "77"}, // ß
        {"Stra\xC3\x9F"
         "e",
         KeypadKind::Classic, "7872773"},
        {"CAFE\xCC\x81", KeypadKind::Classic, "2233"}, // E and a combining acute
        {"555-CAF\xC3\x89", KeypadKind::Classic, "5552233"},
        {"\xC5\xBD"
         "OO",
         KeypadKind::Modern, "966"}, // Ž
        {"\xC5\xBD"
         "OO",
         KeypadKind::Classic, nullptr},
        {"\xC4\xB1", KeypadKind::Classic, nullptr}, // the dotless i is no I
    };
    for (const auto &c : cases) {
        WrittenNumber number;
        Error error;
        NumberReading how;
        how.keypad = c.keypad;
        const bool read = readWrittenNumber(c.text, how, number, error);
        EXPECT_EQ(read, c.digits != nullptr) << c.text << ": " << describeError(error);
        // Refused rows hold a null pointer, which must not be compared with a std::string.
        if (read && c.digits) {
            EXPECT_EQ(number.digits(), c.digits) << c.text;
        }
    }
}
