#include "number_in_text.h"

#include "phone_numbers.h"

#include <regex>

namespace keyspell {

namespace {

struct Found {
    size_t start = std::string::npos;
    std::string text;
};

// The first number of digits only, as libphonenumber finds them.
Found firstDigitNumber(const std::string &text, const std::string &region)
{
    Found found;
    if (!phoneNumbers().firstNumberInText(text, region, found.start, found.text))
        found.start = std::string::npos;
    return found;
}

// The first number that ends in letters, which libphonenumber does not look
// for: digits, then a word in capitals ("1-800-FLOWERS", "1 800 FLOWERS") or
// one joined by a hyphen or a dot ("1-800-Flowers"); a lower-case word after
// a space ("555 today") is not part of the number.
Found firstVanityNumber(const std::string &text)
{
    static const std::regex vanity(
        R"(\+?\(?\d[\d\-. ()]*(?:[A-Z][A-Z0-9\-.]*(?![A-Za-z])|[\-.][A-Za-z][A-Za-z0-9\-.]*))");
    std::smatch match;
    Found found;
    if (std::regex_search(text, match, vanity)) {
        found.start = static_cast<size_t>(match.position(0));
        found.text = match.str(0);
        found.text.erase(found.text.find_last_not_of("-. ") + 1);
    }
    return found;
}

} // namespace

bool findNumberInText(const std::string &text, const NumberReading &how, WrittenNumber &number, Error &error)
{
    if (readWrittenNumber(text, how, number, error))
        return true;
    Found digits;
    try {
        digits = firstDigitNumber(text, how.region);
    } catch (const PhoneNumbersMissing &missing) {
        error = missing.error();
        return false;
    }
    const Found vanity = firstVanityNumber(text);
    // The one written first; of two at one place, the vanity number, which is the longer.
    const Found &first = vanity.start <= digits.start ? vanity : digits;
    if (first.start == std::string::npos)
        return false;
    return readWrittenNumber(first.text, how, number, error);
}

} // namespace keyspell
