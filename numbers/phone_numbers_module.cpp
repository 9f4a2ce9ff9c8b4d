// The module libkeyspell-phonenumbers.so: libphonenumber's answers for the
// number reader, loaded on the first number that needs them.

#include "phone_numbers_interface.h"

#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

namespace keyspell {

namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberMatch;
using i18n::phonenumbers::PhoneNumberMatcher;
using i18n::phonenumbers::PhoneNumberUtil;

const PhoneNumberUtil &util() { return *PhoneNumberUtil::GetInstance(); }

bool isKnownRegion(const std::string &region)
{
    return region.size() == 2 && util().GetCountryCodeForRegion(region) != 0;
}

int unicodeDigit(const std::string &character)
{
    // Normalizing drops whatever is no decimal digit, so a letter leaves an empty string and gives
    // -1.
    std::string digits = character;
    util().NormalizeDigitsOnly(&digits);
    return digits.size() == 1 && digits[0] >= '0' && digits[0] <= '9' ? digits[0] - '0' : -1;
}

int countryCodeOfRegion(const std::string &region) { return util().GetCountryCodeForRegion(region); }

// A country code is 1 to 3 digits, never starting with 0; no code starts another.
int countryCodeAtStart(const std::string &digits)
{
    if (digits.empty() || digits[0] == '0')
        return 0;
    // The shortest match wins: for "4420", 4 gives the unknown region "ZZ", then 44 gives a real
    // one. std::stoi throws on non-digits, so callers pass ASCII digits only.
    for (size_t length = 1; length <= 3 && length <= digits.size(); ++length) {
        const int code = std::stoi(digits.substr(0, length));
        std::string region;
        util().GetRegionCodeForCountryCode(code, &region);
        if (region != "ZZ")
            return code;
    }
    return 0;
}

size_t internationalPrefixLength(const std::string &digits, const std::string &region, int &countryCode)
{
    PhoneNumber parsed;
    // Plain Parse would not record the country code's source, which tells an international prefix
    // from a national number.
    if (util().ParseAndKeepRawInput(digits, region, &parsed) != PhoneNumberUtil::NO_PARSING_ERROR ||
        parsed.country_code_source() != PhoneNumber::FROM_NUMBER_WITH_IDD)
        return 0;
    std::string significant;
    util().GetNationalSignificantNumber(parsed, &significant);
    // What the parser understood, rebuilt to be matched against the end of `digits`; the prefix is
    // what stands before it. In the US, 011442079460000 gives 442079460000, 12 of 15 digits, so
    // the prefix length is 3. When the parser dropped a digit in the middle the ends differ and
    // the answer is 0, with `countryCode` untouched.
    const std::string rest = std::to_string(parsed.country_code()) + significant;
    if (rest.size() >= digits.size() || digits.compare(digits.size() - rest.size(), rest.size(), rest) != 0)
        return 0;
    countryCode = parsed.country_code();
    return digits.size() - rest.size();
}

// Parses digits written after a country code (`countryCode` > 0) or in `region`.
bool parseNational(const std::string &national, int countryCode, const std::string &region, PhoneNumber &parsed)
{
    if (countryCode > 0)
        return util().Parse("+" + std::to_string(countryCode) + national, "ZZ", &parsed) ==
               PhoneNumberUtil::NO_PARSING_ERROR;
    return util().Parse(national, region, &parsed) == PhoneNumberUtil::NO_PARSING_ERROR;
}

// Drops digits from the end while the library calls the number too long, but never below
// `lettersFrom`, so typed digits stay. With country code 1, 80079482463 (800-SWITCHME, letters
// from 3) goes from 11 digits to 10. A parse failure also ends the loop, keeping the length
// reached.
size_t dialledLength(const std::string &national, int countryCode, const std::string &region, size_t lettersFrom)
{
    size_t length = national.size();
    while (length > lettersFrom) {
        PhoneNumber parsed;
        if (!parseNational(national.substr(0, length), countryCode, region, parsed) ||
            util().IsPossibleNumberWithReason(parsed) != PhoneNumberUtil::TOO_LONG)
            break;
        --length;
    }
    return length;
}

size_t areaCodeLength(const std::string &national, int countryCode, const std::string &region)
{
    PhoneNumber parsed;
    if (!parseNational(national, countryCode, region, parsed))
        return 0;
    std::string significant;
    util().GetNationalSignificantNumber(parsed, &significant);
    // The national prefix is measured as what precedes the significant number, so that number must
    // be the tail of `national`. 08001234567 in GB leaves 8001234567: 1 digit of prefix plus 3 of
    // code gives 4.
    if (significant.size() > national.size() ||
        national.compare(national.size() - significant.size(), significant.size(), significant) != 0)
        return 0;
    const int code = util().GetLengthOfNationalDestinationCode(parsed);
    return national.size() - significant.size() + static_cast<size_t>(code > 0 ? code : 0);
}

bool firstNumberInText(const std::string &text, const std::string &region, size_t &start, std::string &found)
{
    // POSSIBLE accepts a number by its plausible length, without asking that it be a valid one;
    // the last argument limits how many failed candidates are tried.
    PhoneNumberMatcher matcher(util(), text, region, PhoneNumberMatcher::POSSIBLE, 20);
    PhoneNumberMatch match;
    if (!matcher.HasNext() || !matcher.Next(&match))
        return false;
    start = static_cast<size_t>(match.start());
    found = match.raw_string();
    return true;
}

// Filled by position, in the order of the struct's members. unicodeDigit, countryCodeOfRegion and
// countryCodeAtStart share one signature, so swapping them would still compile.
const PhoneNumbersInterface Interface = {
    PhoneNumbersInterfaceVersion, isKnownRegion, unicodeDigit,   countryCodeOfRegion, countryCodeAtStart,
    internationalPrefixLength,    dialledLength, areaCodeLength, firstNumberInText,
};

} // namespace

} // namespace keyspell

// The unmangled name must stay equal to EntryName in phone_numbers.cpp, which looks it up as a
// string.
extern "C" __attribute__((visibility("default"))) const keyspell::PhoneNumbersInterface *
keyspell_phone_numbers_interface()
{
    return &keyspell::Interface;
}
