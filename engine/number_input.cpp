/*
 * Reads a typed phone number in one pass, turning digits and letters into key digits and skipping
 * separators, then checks how many came out. The first character that fits nowhere ends the pass
 * with its error.
 */
#include "number_input.h"

#include "dictionary.h"
#include "keyletters.h"

namespace keyspell {

namespace {

bool isSeparator(char ch) { return ch == ' ' || ch == '-' || ch == '.' || ch == '(' || ch == ')'; }

} // namespace

// After a false answer `digits` may hold the part read so far, or all of a number that is too
// long, so it counts only when the answer is true.
bool parsePhoneNumber(const std::string &text, std::string &digits, Error &error, KeypadKind keypad)
{
    digits.clear();
    size_t first = 0;
    while (first < text.size() && text[first] == ' ')
        ++first;
    if (first < text.size() && text[first] == '+')
        ++first;
    for (size_t i = first; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            digits += ch;
        } else if (digitOfLetter(ch, keypad) >= 0) {
            digits += static_cast<char>('0' + digitOfLetter(ch, keypad));
        } else if (ch == 'Q' || ch == 'q' || ch == 'Z' || ch == 'z') {
            error = Error(ErrorCode::NotOnClassicKeypad, {std::string(1, ch)});
            return false;
        } else if (static_cast<unsigned char>(ch) >= 0x80) {
            // A byte from 0x80 up may be just part of a UTF-8 character, so the error does not
            // quote it.
            error = Error(ErrorCode::NotAsciiCharacter);
            return false;
        } else if (!isSeparator(ch)) {
            error = Error(ErrorCode::NotAKeypadCharacter, {std::string(1, ch)});
            return false;
        }
    }
    if (digits.empty()) {
        error = Error(ErrorCode::NoDigits);
        return false;
    }
    if (digits.size() > static_cast<size_t>(MaxDigits)) {
        error = Error(ErrorCode::TooManyDigits, {std::to_string(digits.size()), std::to_string(MaxDigits)});
        return false;
    }
    return true;
}

} // namespace keyspell
