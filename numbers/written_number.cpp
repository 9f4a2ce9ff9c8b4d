#include "written_number.h"

#include "dictionary.h"
#include "number_input.h"
#include "written_characters.h"

#include <phonenumbers/phonenumberutil.h>

namespace keyspell {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

namespace {

const PhoneNumberUtil &util() { return *PhoneNumberUtil::GetInstance(); }

bool writtenWithPlus(const std::string &text)
{
    const size_t first = text.find_first_not_of(' ');
    return first != std::string::npos && text[first] == '+';
}

// Parses digits written after a country code (`countryCode` > 0) or in `region`.
bool parseNational(const std::string &national, int countryCode, const std::string &region, PhoneNumber &parsed)
{
    if (countryCode > 0)
        return util().Parse("+" + std::to_string(countryCode) + national, "ZZ", &parsed) ==
               PhoneNumberUtil::NO_PARSING_ERROR;
    return util().Parse(national, region, &parsed) == PhoneNumberUtil::NO_PARSING_ERROR;
}

// How many of the national digits the network dials: letters written past
// the number's end (from `lettersFrom` on) dial digits it ignores.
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

// How many leading national digits are the national prefix (0 in most of
// Europe) and the area or toll-free code: "0800" of 0800 123 4567 in the UK.
size_t areaCodeLength(const std::string &national, int countryCode, const std::string &region)
{
    PhoneNumber parsed;
    if (!parseNational(national, countryCode, region, parsed))
        return 0;
    std::string significant;
    util().GetNationalSignificantNumber(parsed, &significant);
    if (significant.size() > national.size() ||
        national.compare(national.size() - significant.size(), significant.size(), significant) != 0)
        return 0;
    const int code = util().GetLengthOfNationalDestinationCode(parsed);
    return national.size() - significant.size() + static_cast<size_t>(code > 0 ? code : 0);
}

// The country code that starts `digits` (1 to 3 digits, never starting
// with 0; no code starts another), or 0.
int countryCodeAtStart(const std::string &digits)
{
    if (digits.empty() || digits[0] == '0')
        return 0;
    for (size_t length = 1; length <= 3 && length <= digits.size(); ++length) {
        const int code = std::stoi(digits.substr(0, length));
        std::string region;
        util().GetRegionCodeForCountryCode(code, &region);
        if (region != "ZZ")
            return code;
    }
    return 0;
}

// The length of an international prefix (00, 011, ...) that starts `digits`
// in `region`, or 0.
size_t internationalPrefixLength(const std::string &digits, const std::string &region, int &countryCode)
{
    PhoneNumber parsed;
    if (util().ParseAndKeepRawInput(digits, region, &parsed) != PhoneNumberUtil::NO_PARSING_ERROR ||
        parsed.country_code_source() != PhoneNumber::FROM_NUMBER_WITH_IDD)
        return 0;
    std::string significant;
    util().GetNationalSignificantNumber(parsed, &significant);
    const std::string rest = std::to_string(parsed.country_code()) + significant;
    if (rest.size() >= digits.size() || digits.compare(digits.size() - rest.size(), rest.size(), rest) != 0)
        return 0;
    countryCode = parsed.country_code();
    return digits.size() - rest.size();
}

std::string tooLongToSpell(const WrittenNumber &number, size_t length, const NumberReading &how)
{
    const std::string kept = number.keptText();
    std::string message = kept.empty() ? "the number" : "after " + kept.substr(0, kept.size() - 1) + " the number";
    message += " leaves " + std::to_string(length) + " digits to spell; at most ten";
    if (!how.keepAreaCode)
        message += " \u2014 try " + how.keepAreaCodeName;
    return message;
}

} // namespace

std::string WrittenNumber::digits() const
{
    std::string all;
    for (const std::string &group : kept)
        all += group;
    return all + spelled;
}

std::string WrittenNumber::keptText() const
{
    std::string text;
    for (const std::string &group : kept)
        text += group + '-';
    return text;
}

bool isKnownRegion(const std::string &region)
{
    return region.size() == 2 && util().GetCountryCodeForRegion(region) != 0;
}

bool readWrittenNumber(const std::string &text, const NumberReading &how, WrittenNumber &number, std::string &error)
{
    number = WrittenNumber();
    // Ten digits or fewer without a country code: read as always, all spelt.
    if (!how.keepAreaCode && !writtenWithPlus(text)) {
        std::string digits, ignored;
        if (parsePhoneNumber(text, digits, ignored, how.keypad)) {
            number.spelled = digits;
            number.dialledDigits = digits.size();
            return true;
        }
    }

    const std::string region = isKnownRegion(how.region) ? how.region : "US";
    WrittenCharacters written;
    if (!readWrittenCharacters(text, how.keypad, written, error))
        return false;
    std::string digits = written.digits;
    if (digits.empty()) {
        error = "the number has no digits";
        return false;
    }
    if (written.lettersFrom == 0 && digits.size() > static_cast<size_t>(MaxDigits)) {
        error = "letters only: a number of more than ten digits starts with its digits, as 1-800-FLOWERS does";
        return false;
    }

    int countryCode = 0;
    size_t prefixLength = 0; // of an international prefix, left out
    if (written.plus) {
        countryCode = countryCodeAtStart(digits);
        if (countryCode == 0) {
            error = "no country has a calling code that +" + digits.substr(0, 3) + " starts with";
            return false;
        }
    } else if (how.keepAreaCode || digits.size() > static_cast<size_t>(MaxDigits)) {
        prefixLength = internationalPrefixLength(digits, region, countryCode);
        // Eleven digits or more that start with 1: the North American plan's country code.
        if (countryCode == 0 && digits.size() > static_cast<size_t>(MaxDigits) && digits[0] == '1')
            countryCode = 1;
    }
    digits.erase(0, prefixLength);
    const size_t lettersFrom = written.lettersFrom > prefixLength ? written.lettersFrom - prefixLength : 0;
    if (digits.size() > static_cast<size_t>(MaxNumberDigits)) {
        error = "the number has " + std::to_string(digits.size()) + " digits; at most " +
                std::to_string(MaxNumberDigits) + " are allowed";
        return false;
    }

    std::string national = digits;
    std::string code = countryCode > 0 ? std::to_string(countryCode) : std::string();
    if (!code.empty() && digits.compare(0, code.size(), code) == 0) {
        number.kept.push_back(code);
        number.international = written.plus || prefixLength > 0;
        national.erase(0, code.size());
    } else {
        countryCode = 0;
        code.clear();
    }
    const size_t nationalLettersFrom = lettersFrom > code.size() ? lettersFrom - code.size() : 0;
    const size_t dialled = dialledLength(national, countryCode, region, nationalLettersFrom);
    number.dialledDigits = code.size() + dialled;

    // Letters past the number's end (1-800-SWITCHME) that leave too much to
    // spell keep the area code: the word written is what the user wants spelt.
    const bool lettersPastTheEnd = dialled < national.size() && national.size() > static_cast<size_t>(MaxDigits);
    if (how.keepAreaCode || lettersPastTheEnd) {
        // Too many digits hide the area code: it is the one of the number's first digits.
        const size_t possible = dialledLength(national, countryCode, region, 0);
        const size_t area = areaCodeLength(national.substr(0, possible), countryCode, region);
        if (area > 0 && area < national.size()) {
            number.kept.push_back(national.substr(0, area));
            national.erase(0, area);
        }
    }
    if (national.empty()) {
        error = "the number has no digits after its country code " + code;
        return false;
    }
    if (how.spelling && national.size() > static_cast<size_t>(MaxDigits)) {
        error = tooLongToSpell(number, national.size(), how);
        return false;
    }
    number.spelled = national;
    return true;
}

} // namespace keyspell
