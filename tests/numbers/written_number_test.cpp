// Numbers as people write them: what is kept as digits, what is spelt, what is refused.

#include "number_in_text.h"
#include "user_region.h"
#include "written_number.h"

#include "error_description.h"

#include <gtest/gtest.h>

using namespace keyspell;

namespace {

// Checks how a written number is divided into a kept front part and the digits left to spell, and
// which texts are refused and why. Most tests set up a NumberReading (region, keepAreaCode) and
// pass it with a table of rows to expectReadings, which reads each text and compares both parts or
// looks for a piece of the error message. In a row, a null kept means refusal, while an empty one
// means the number is read with nothing kept. The remaining tests check the digits to dial, the
// region taken from a locale name, and the search for a number in running text.
struct Case {
    const char *text;
    const char *kept;    // the kept groups as written before a keyspell; nullptr: refused
    const char *spelled; // or a piece of the message when refused
};

// Each row gets a fresh number and error, so nothing carries over from the row before. The checks
// are EXPECTs, so a failing row does not hide the later ones.
void expectReadings(const NumberReading &how, std::initializer_list<Case> cases)
{
    for (const Case &c : cases) {
        WrittenNumber number;
        Error error;
        const bool ok = readWrittenNumber(c.text, how, number, error);
        if (!c.kept) {
            EXPECT_FALSE(ok) << c.text << " read as " << number.keptText() << number.spelled;
            EXPECT_NE(describeError(error).find(c.spelled), std::string::npos)
                << c.text << ": " << describeError(error);
            // A refused row must stop here: kept is null and spelled holds message text, so
            // neither can be compared with a reading.
            continue;
        }
        EXPECT_TRUE(ok) << c.text << ": " << describeError(error);
        EXPECT_EQ(number.keptText(), c.kept) << c.text;
        EXPECT_EQ(number.spelled, c.spelled) << c.text;
    }
}

} // namespace

TEST(WrittenNumber, CountryCodesAreKeptWithTheAreaCode)
{
    // The kept part is written anew, not copied: +1 (800) 356-9377 and 18003569377 both give
    // 1-800-. The grouping of the input does not bind it either: +43 55 69 67 53 comes back as +43
    // 5569 and 6753. An extension after ;ext= adds no digits, and the 011 prefix is dropped.
    expectReadings(NumberReading(),
                   {
                       {"1-800-FLOWERS", "1-800-", "3569377"},
                       {"+1 (800) 356-9377", "1-800-", "3569377"},
                       {"tel:+1-800-356-9377", "1-800-", "3569377"},
                       {"TEL:+18003569377;ext=12", "1-800-", "3569377"},
                       {"18003569377", "1-800-", "3569377"},
                       {"011 1 800 356 9377", "1-800-", "3569377"}, // the US's international prefix
                       // Outside the North American plan, as ITU-T E.123 writes them.
                       {"+44 20 7946 0000", "+44 20 ", "79460000"},
                       {"+353 1 234 5678", "+353 1 ", "2345678"}, // a three-digit country code
                       {"+43 55 69 67 53", "+43 5569 ", "6753"},  // fewer than ten digits, but written with +
                       {"+33 1 23 45 67 89", "+33 1 ", "23456789"},
                       {"+49 800 1234567", "+49 800 ", "1234567"}, // a free-call code
                       {"\xEF\xBC\x8B"
                        "1 800 356 9377",
                        "1-800-", "3569377"}, // a full-width plus
                   });
    // The region decides which international prefix is recognised. In 0044 20 7946 0000 the 00 is
    // dropped, 44 and 20 are kept, and the eight digits 79460000 are left to spell.
    NumberReading britain;
    britain.region = "GB";
    expectReadings(britain, {
                                {"00 1 800 356 9377", "1-800-", "3569377"}, // the UK's international prefix
                                {"0044 20 7946 0000", "+44 20 ", "79460000"},
                                {"0800 123 4567", "0800 ", "1234567"}, // eleven digits: with the national prefix
                            });
}

TEST(WrittenNumber, TenDigitsOrFewerWithoutACountryCodeAreSpeltWhole)
{
    // The border lies between ten digits and eleven: 1800225566 is spelt whole, while 18003569377
    // in the test above loses 1-800- to the kept part. 800-FLOWERS is three digits and seven
    // letters, just ten.
    expectReadings(NumberReading(), {
                                        {"800-FLOWERS", "", "8003569377"},
                                        {"2255", "", "2255"},
                                        {"(425) 555-0199", "", "4255550199"},
                                        {"1800225566", "", "1800225566"}, // ten digits starting with 1: no country code
                                        {"0044207946", "", "0044207946"}, // ten digits: the prefix is spelt, as always
                                        {"HELLO WORLD", "", "4355696753"},
                                    });
}

TEST(WrittenNumber, KeepAreaCodeKeepsTheNationalPrefixAndTheAreaCode)
{
    // The same (425) 555-0199 that is spelt whole by default now keeps 425- and leaves 5550199. In
    // Britain the kept part includes the leading 0, so 020 7946 0000 keeps 020.
    NumberReading keep;
    keep.keepAreaCode = true;
    expectReadings(keep, {
                             {"1-800-FLOWERS", "1-800-", "3569377"},
                             {"18004685865", "1-800-", "4685865"},
                             {"888-245-2924", "888-", "2452924"},
                             {"(425) 555-0199", "425-", "5550199"},
                             {"+44 20 7946 0000", "+44 20 ", "79460000"},
                             {"+44 800 123 4567", "+44 800 ", "1234567"},
                             {"2255", "", "2255"}, // no area code to keep
                         });
    // Only the region changes; keepAreaCode stays set from above, so this must come after the US
    // table has run.
    keep.region = "GB";
    expectReadings(keep, {
                             {"0800 123 4567", "0800 ", "1234567"},
                             {"020 7946 0000", "020 ", "79460000"},
                         });
}

TEST(WrittenNumber, LettersPastTheEndAreSpeltButNotDialled)
{
    // The written word is spelt; the area code is kept so that it fits in ten digits.
    for (const bool keepAreaCode : {false, true}) {
        NumberReading how;
        how.keepAreaCode = keepAreaCode;
        // SWITCHME is eight letters, 79482463. Together with 800 that would be eleven digits to
        // spell, one over the limit, so 1-800- must be kept whichever way keepAreaCode is set.
        expectReadings(how, {
                                {"1-800-SWITCHME", "1-800-", "79482463"},
                                {"1-866-RING-RING", "1-866-", "74647464"},
                            });
    }
    // 1-800-SWITCHME makes twelve digits, and dialled() drops the last, the 3 of E, to leave
    // eleven. The row ending in 93771 also has twelve, but there the last was written as a digit,
    // so it stays.
    const struct {
        const char *text, *dialled;
    } cases[] = {
        {"1-800-SWITCHME", "18007948246"},
        {"1-866-RING-RING", "18667464746"},
        {"1-800-FLOWERS", "18003569377"},
        {"+1 800 356 93771", "180035693771"}, // digits are dialled as written, even too many
        {"555-CALL", "5552255"},
    };
    for (const auto &c : cases) {
        WrittenNumber number;
        Error error;
        NumberReading how;
        how.spelling = false;
        // An ASSERT, unlike the EXPECTs in the other tables, ends the test at the first text that
        // cannot be read, before dialled() is asked of it.
        ASSERT_TRUE(readWrittenNumber(c.text, how, number, error)) << c.text << ": " << describeError(error);
        EXPECT_EQ(number.dialled(), c.dialled) << c.text;
    }
}

TEST(WrittenNumber, CharactersFromWebPages)
{
    // Literals are broken after an escape wherever a digit follows, since \xA0356 would be read as
    // one overlong hex escape. The Arabic-Indic row runs from D9 A0 for 0 to D9 A9 for 9, so D9 A8
    // is 8.
    expectReadings(
        NumberReading(),
        {
            {"800\xC2\xA0"
             "356\xC2\xA0"
             "9377",
             "", "8003569377"}, // no-break spaces
            {"800\xE2\x80\x91"
             "356\xE2\x80\x93"
             "9377",
             "", "8003569377"}, // U+2011, an en dash
            {"1\xE2\x80\x94"
             "800\xE2\x80\x94"
             "356\xE2\x80\x94"
             "9377",
             "1-800-", "3569377"}, // em dashes
            {"\xD9\xA8\xD9\xA0\xD9\xA0\xD9\xA3\xD9\xA5\xD9\xA6\xD9\xA9\xD9\xA3\xD9\xA7\xD9\xA7", "",
             "8003569377"},                                                                    // Arabic-Indic
            {"\xEF\xBC\x91\xEF\xBC\x98\xEF\xBC\x90\xEF\xBC\x90 FLOWERS", "1-800-", "3569377"}, // full-width 1800
            {"800/356.9377", "", "8003569377"},
        });
}

TEST(WrittenNumber, BadNumbersAreRefusedWithTheReason)
{
    // Each message is matched by a piece, so its other words may change. 44207946000012 has no +,
    // so 44 is not taken as a country code: 442 is set aside as an area code and 14 - 3 = 11
    // digits remain. With the +, 44 and 20 are set aside, and 7946 0000123 again leaves 11.
    expectReadings(NumberReading(),
                   {
                       {"1234567890123456", nullptr, "has 16 digits; at most 15"},
                       {"+1 800 356 9377 12345", nullptr, "has 16 digits; at most 15"},
                       {"+1 (800) 356-9377 1", "1-800-", "35693771"}, // too long for the plan, but spelt as written
                       {"44207946000012", nullptr, "after 442 the number leaves 11 digits to spell; at most ten"},
                       {"+44 20 7946 0000123", nullptr, "after +44 20 the number leaves 11 digits"},
                       {"+999 123 4567", nullptr, "no country has a calling code"},
                       {"+091 234 5678", nullptr, "no country has a calling code that +091"}, // no code starts with 0
                       {"+1", nullptr, "no digits after its country code 1"},
                       {"FLOWERSFLOWERS", nullptr, "letters only"},
                       {"1-800-QUIZ-NOW", nullptr, "no Q and no Z"},
                       {"12+34567890123", nullptr, "a + comes only before"},
                       {"800 356 9377 \xE2\x98\x8E", nullptr, "'\xE2\x98\x8E' is not a digit"},
                       {"800 356\x01 9377 1", nullptr, "control character"},
                       {"- ()", nullptr, "no digits"},
                   });
    // An area code is kept only if something is left to spell after it, so +1 800 keeps just 1-.
    // In the second row 3569377 and 1234 make the 11 digits.
    NumberReading keep;
    keep.keepAreaCode = true;
    expectReadings(
        keep, {
                  {"+1 800", "1-", "800"}, // an area code alone is spelt
                  {"+1 800 356 9377 1234", nullptr, "after 1-800 the number leaves 11 digits to spell; at most ten"},
              });
}

TEST(WrittenNumber, UnknownRegionsAreReadAsTheUs)
{
    EXPECT_TRUE(isKnownRegion("GB"));
    EXPECT_FALSE(isKnownRegion("XX"));
    EXPECT_FALSE(isKnownRegion("gb"));
    NumberReading nowhere;
    // Keeping the area code makes the fallback visible: spelt whole, the ten digits would show no
    // split into 425- and 5550199.
    nowhere.region = "XX";
    nowhere.keepAreaCode = true;
    expectReadings(nowhere, {{"(425) 555-0199", "425-", "5550199"}});
}

TEST(UserRegion, TheLocaleNamesIt)
{
    // The region is the pair of capitals after the underscore, with any encoding or @ modifier cut
    // off. Names without one, or with it in small letters as in en_gb, give an empty string.
    const struct {
        const char *locale, *region;
    } cases[] = {
        {"en_GB.UTF-8", "GB"}, {"de_AT.UTF-8@euro", "AT"},
        {"fr_CA", "CA"},       {"C", ""},
        {"C.UTF-8", ""},       {"en", ""},
        {"sr_RS@latin", "RS"}, {"en_gb", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(regionOfLocale(c.locale), c.region) << c.locale;
}

TEST(NumberInText, TheFirstNumberInTheTextIsFound)
{
    // Only the first number counts, so the 020 number after +44 20 7946 0000 is left alone.
    // digits() holds all that was written: 1-866-Ring-Ring gives twelve digits here, where
    // dialled() gives eleven.
    const struct {
        const char *text, *digits; // nullptr: none
    } cases[] = {
        {"Call us at 1-800-FLOWERS today", "18003569377"},
        {"tel:+1-800-356-9377", "18003569377"},
        {"Call us: 800\xE2\x80\x91"
         "356\xE2\x80\x93"
         "9377.",
         "8003569377"},
        {"Phone +44 20 7946 0000 or 020 7946 0001", "442079460000"},
        {"Order at 1 800 FLOWERS, or online", "18003569377"},
        {"Ring 1-866-Ring-Ring now", "186674647464"},
        {"2255", "2255"},
        {"call", "2255"}, // letters alone are a number, as typed
        {"Opening hours: Monday to Friday", nullptr},
        {"hello!", nullptr},
        {"", nullptr},
    };
    for (const auto &c : cases) {
        WrittenNumber number;
        Error error;
        NumberReading how;
        how.spelling = false;
        const bool found = findNumberInText(c.text, how, number, error);
        EXPECT_EQ(found, c.digits != nullptr) << c.text << ": " << describeError(error);
        if (found && c.digits) {
            EXPECT_EQ(number.digits(), c.digits) << c.text;
        } else {
            // A search that finds nothing must still set an error code, even for an empty text.
            EXPECT_NE(error.code, ErrorCode::None) << c.text;
        }
    }
}
