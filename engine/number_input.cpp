#include "number_input.h"

#include "dictionary.h"
#include "keyletters.h"

namespace keyspell {

namespace {

bool isSeparator(char ch) { return ch == ' ' || ch == '-' || ch == '.' || ch == '(' || ch == ')'; }

} // namespace

bool parsePhoneNumber(const std::string &text, std::string &digits, std::string &error, KeypadKind keypad)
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
            error = std::string("'") + ch + "' is on no key of the classic keypad (there is no Q and no Z; "
                    "--keypad modern has them)";
            return false;
        } else if (static_cast<unsigned char>(ch) >= 0x80) {
            error = "a non-ASCII character is not a digit, a keypad letter or a separator";
            return false;
        } else if (!isSeparator(ch)) {
            error = std::string("'") + ch + "' is not a digit, a keypad letter or a separator";
            return false;
        }
    }
    if (digits.empty()) {
        error = "the number has no digits";
        return false;
    }
    if (digits.size() > static_cast<size_t>(MaxDigits)) {
        error = "the number has " + std::to_string(digits.size()) + " digits; at most 10 are allowed";
        return false;
    }
    return true;
}

} // namespace keyspell
