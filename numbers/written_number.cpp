#include "written_number.h"

#include "dictionary.h"
#include "number_input.h"
#include "latin_letters.h"
#include "phone_numbers.h"
#include "utf8_text.h"
#include "written_characters.h"

#include <algorithm>

namespace keyspell {

namespace {

bool writtenWithPlus(const std::string &text)
{
    const size_t first = text.find_first_not_of(' ');
    return first != std::string::npos && text[first] == '+';
}

// `adviseKeeping`: keeping the area code would leave few enough digits, and
// the reader is told so.
Error tooLongToSpell(const WrittenNumber &number, size_t length, bool adviseKeeping)
{
    const std::string kept = number.keptText();
    return Error(adviseKeeping ? ErrorCode::TooLongToSpell : ErrorCode::TooLongToSpellKept,
                 {kept.empty() ? kept : kept.substr(0, kept.size() - 1), std::to_string(length)});
}

// A text too long to be a number, told by its digits when they are too many.
Error tooLongToRead(const std::string &text)
{
    const size_t digits = static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }));
    if (digits > static_cast<size_t>(MaxNumberDigits))
        return Error(ErrorCode::TooManyDigits, {std::to_string(digits), std::to_string(MaxNumberDigits)});
    return Error(ErrorCode::TextTooLong, {std::to_string(text.size()), std::to_string(MaxWrittenBytes)});
}

// A letter of a word: ASCII, or accented Latin (a capital of those is no
// lower-case letter here, which is enough to tell a label).
bool isLetterAt(const std::string &text, size_t &at, bool &lowerCase)
{
    const char ch = text[at];
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
        lowerCase = lowerCase || ch >= 'a';
        ++at;
        return true;
    }
    size_t next = at;
    if (static_cast<unsigned char>(ch) < 0xC0 || decodeCharacter(text, next) == NotUtf8)
        return false;
    if (foldAccentedLetter(text.substr(at, next - at)).empty())
        return false;
    at = next;
    return true;
}

// A word written apart before the number's digits: "Tel" of "Tel 555 1234",
// "Phone" of "Phone: 555-1234". A word of capitals followed by a space alone
// is the number's own letters ("HE 556 WORLD", as keyspells are written).
// Answers the word, or nothing.
std::string labelBeforeNumber(const std::string &text)
{
    size_t at = 0;
    while (at < text.size()) {
        const size_t word = at;
        bool lowerCase = false;
        while (at < text.size() && isLetterAt(text, at, lowerCase)) {}
        if (at == word) {
            ++at;
            continue;
        }
        const size_t wordEnd = at;
        bool marked = false;
        for (; at < text.size() && (text[at] == ':' || text[at] == '.'); ++at)
            marked = true;
        const size_t spaces = at;
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
        const bool numberNext = at < text.size() &&
                                ((text[at] >= '0' && text[at] <= '9') || text[at] == '+' || text[at] == '(');
        if (at > spaces && numberNext && (marked || lowerCase))
            return text.substr(word, wordEnd - word);
    }
    return {};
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
    std::string text = !northAmerican && international && !kept.empty() ? "+" : "";
    for (const std::string &group : kept)
        text += group + (northAmerican ? '-' : ' ');
    return text;
}

bool isKnownRegion(const std::string &region) { return phoneNumbers().isKnownRegion(region); }

bool readPlainNumber(const std::string &text, const NumberReading &how, WrittenNumber &number)
{
    number = WrittenNumber();
    std::string digits;
    Error ignored;
    if (how.keepAreaCode || writtenWithPlus(text) || !parsePhoneNumber(text, digits, ignored, how.keypad))
        return false;
    number.spelled = digits;
    number.dialledDigits = digits.size();
    return true;
}

bool readWrittenNumber(const std::string &text, const NumberReading &how, WrittenNumber &number, Error &error)
{
    number = WrittenNumber();
    if (text.size() > MaxWrittenBytes) {
        error = tooLongToRead(text);
        return false;
    }
    const std::string label = labelBeforeNumber(text);
    if (!label.empty()) {
        error = Error(ErrorCode::LabelBeforeNumber, {label});
        return false;
    }
    return readPlainNumber(text, how, number) || readNumberInFull(text, how, number, error);
}

bool readNumberInFull(const std::string &text, const NumberReading &how, WrittenNumber &number, Error &error)
try {
    number = WrittenNumber();
    WrittenCharacters written;
    if (!readWrittenCharacters(text, how.keypad, written, error))
        return false;
    std::string digits = written.digits;
    if (digits.empty()) {
        error = Error(ErrorCode::NoDigits);
        return false;
    }
    if (written.lettersFrom == 0 && digits.size() > static_cast<size_t>(MaxDigits)) {
        error = Error(ErrorCode::LettersOnlyTooLong);
        return false;
    }

    const PhoneNumbersInterface &phone = phoneNumbers();
    const std::string region = phone.isKnownRegion(how.region) ? how.region : "US";
    int countryCode = 0;
    size_t prefixLength = 0; // of an international prefix, left out
    if (written.plus) {
        countryCode = phone.countryCodeAtStart(digits);
        if (countryCode == 0) {
            error = Error(ErrorCode::UnknownCallingCode, {digits.substr(0, 3)});
            return false;
        }
    } else if (how.keepAreaCode || digits.size() > static_cast<size_t>(MaxDigits)) {
        prefixLength = phone.internationalPrefixLength(digits, region, countryCode);
        // Eleven digits or more that start with 1: the North American plan's country code.
        if (countryCode == 0 && digits.size() > static_cast<size_t>(MaxDigits) && digits[0] == '1')
            countryCode = 1;
    }
    digits.erase(0, prefixLength);
    const size_t lettersFrom = written.lettersFrom > prefixLength ? written.lettersFrom - prefixLength : 0;
    if (digits.size() > static_cast<size_t>(MaxNumberDigits)) {
        error = Error(ErrorCode::TooManyDigits, {std::to_string(digits.size()), std::to_string(MaxNumberDigits)});
        return false;
    }

    // A number written with a country code or a prefix keeps its area or
    // toll-free code: +1 800 356 9377 is 1-800-FLOWERS, not a spelt 800.
    const bool writtenWithPrefix = written.plus || prefixLength > 0 ||
                                   written.digits.size() > static_cast<size_t>(MaxDigits);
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
    number.northAmerican = countryCode == 1 || (countryCode == 0 && phone.countryCodeOfRegion(region) == 1);
    const size_t nationalLettersFrom = lettersFrom > code.size() ? lettersFrom - code.size() : 0;
    const size_t dialled = phone.dialledLength(national, countryCode, region, nationalLettersFrom);
    number.dialledDigits = code.size() + dialled;

    // Letters past the number's end (1-800-SWITCHME) that leave too much to
    // spell keep the area code: the word written is what the user wants spelt.
    const bool lettersPastTheEnd = dialled < national.size() && national.size() > static_cast<size_t>(MaxDigits);
    const bool keepCode = how.keepAreaCode || lettersPastTheEnd || writtenWithPrefix;
    size_t area = 0;
    if (keepCode || national.size() > static_cast<size_t>(MaxDigits)) {
        // Too many digits hide the area code: it is the one of the number's first digits.
        const size_t possible = phone.dialledLength(national, countryCode, region, 0);
        area = phone.areaCodeLength(national.substr(0, possible), countryCode, region);
        if (area >= national.size())
            area = 0;
    }
    if (keepCode && area > 0) {
        number.kept.push_back(national.substr(0, area));
        national.erase(0, area);
    }
    if (national.empty()) {
        error = Error(ErrorCode::NoDigitsAfterCountryCode, {code});
        return false;
    }
    if (how.spelling && national.size() > static_cast<size_t>(MaxDigits)) {
        const bool keepingWouldDo = !keepCode && area > 0 && national.size() - area <= static_cast<size_t>(MaxDigits);
        error = tooLongToSpell(number, national.size(), keepingWouldDo);
        return false;
    }
    number.spelled = national;
    return true;
} catch (const PhoneNumbersMissing &missing) {
    error = missing.error();
    return false;
}

} // namespace keyspell
