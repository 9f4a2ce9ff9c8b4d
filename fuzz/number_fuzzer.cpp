// libFuzzer target: any bytes as a written phone number or a pasted text, read
// in both ways, on both keypads, with and without keep area code. A number
// read has 1 to 10 digits to spell, at most 15 in all, only ASCII digits, and
// the kept groups and the part to spell are its digits in order; a number
// dialled is never longer than the digits written. A refusal has a message.
// A plain number, read without libphonenumber, reads as libphonenumber reads it.

#include "number_in_text.h"
#include "written_number.h"

#include <cstdint>
#include <string>

using namespace keyspell;

namespace {

bool onlyDigits(const std::string &text) { return text.find_first_not_of("0123456789") == std::string::npos; }

void check(bool ok, const WrittenNumber &number, const Error &error, bool spelling)
{
    if (!ok) {
        if (error.code == ErrorCode::None)
            __builtin_trap(); // a refusal without a reason
        return;
    }
    const std::string digits = number.digits();
    if (!onlyDigits(digits) || digits.empty() || digits.size() > static_cast<size_t>(MaxNumberDigits) ||
        number.spelled.empty() || (spelling && number.spelled.size() > 10) || number.dialledDigits > digits.size())
        __builtin_trap();
    // Hyphens in the North American plan, else spaces and a + before a country code.
    std::string groups = !number.northAmerican && number.international && !number.kept.empty() ? "+" : "";
    for (const std::string &group : number.kept) {
        if (group.empty() || !onlyDigits(group))
            __builtin_trap();
        groups += group + (number.northAmerican ? '-' : ' ');
    }
    if (groups != number.keptText() || (number.international && number.kept.empty()))
        __builtin_trap();
}

// The plain reading, when there is one, is the full one.
void checkPlain(const std::string &text, const NumberReading &how)
{
    WrittenNumber plain, full;
    Error error;
    if (!readPlainNumber(text, how, plain))
        return;
    if (!readNumberInFull(text, how, full, error) || plain.kept != full.kept || plain.spelled != full.spelled ||
        plain.international != full.international || plain.dialledDigits != full.dialledDigits)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1000)
        return 0; // the tool reads lines of at most 1000 bytes
    const std::string text(reinterpret_cast<const char *>(data), size);
    for (const KeypadKind keypad : {KeypadKind::Classic, KeypadKind::Modern}) {
        for (const bool keep : {false, true}) {
            NumberReading how;
            how.keypad = keypad;
            how.keepAreaCode = keep;
            how.region = keep ? "GB" : "US";
            WrittenNumber number;
            Error error;
            check(readWrittenNumber(text, how, number, error), number, error, true);
            checkPlain(text, how);
            how.spelling = false;
            error = Error();
            check(findNumberInText(text, how, number, error), number, error, false);
        }
    }
    return 0;
}
